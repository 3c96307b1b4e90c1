/*
 * Starts the engine on the content sources, loads one scene or template, lets it run for the time
 * asked and writes what it shows as a PNG. Draw measures everything that has a place in the world,
 * picks a scale, adds a ruler to wide areas and hands over to DrawRows, which captures the area
 * strip by strip and pastes the strips into one sheet. Everything works on the scenes currently
 * loaded, so the order of loading, running, measuring and drawing matters.
 */
#include "content/Picture.h"

#include <algorithm>

#include "content/source/Folders.h"
#include "content/source/SourceStore.h"
#include "engine/EngineModules.h"
#include "engine/content/Content.h"
#include "engine/device/Screen.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Rendering.h"
#include "engine/render/shape/SpriteShapeController.h"
#include "engine/render/shape/SpriteShapeRenderer.h"
#include "engine/render/text/WorldText.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/storage/Files.h"
#include "engine/ui/Canvas.h"
#include "foundation/Localisation/LocalisationManager.h"
#include "levels/atlas/SpriteShapeBaker.h"

namespace bb {
namespace {

constexpr float ROW_PIXELS = 1920;
constexpr int ROW_GAP = 6;
constexpr float MAX_PIXELS_HIGH = 16000;
constexpr float MAX_ROW_PIXELS_HIGH = 4096;
constexpr float LEVEL_SCALE = 14;
constexpr float LARGEST_SCALE = 100;
constexpr float COMFORTABLE_HEIGHT = 900;
constexpr float MARGIN = 1;
// Room under and over a ground's line.
constexpr Vec2 GROUND_MARGIN{0, 4};
constexpr float RULER_STEP = 10;
constexpr double FRAME_SECONDS = 1.0 / 60;
constexpr Color BACKGROUND{0.68f, 0.82f, 0.93f};

bool Load(const std::string& name) {
    // A scene takes precedence over a template of the same name, which is looked up only when the
    // scene fails to load.
    const SceneHandle scene = Content::LoadScene(name);
    scene.WaitForCompletion();
    if (scene.Succeeded()) {
        return true;
    }
    const Object* root = Template::Find(name);
    if (!root) {
        Log::Error("There is no scene or template named '{}'", name);
        return false;
    }
    Instantiate(*root).SetActive(true);
    return true;
}

bool IsOnCanvas(const Renderer& renderer) {
    return renderer.GetObject().GetInParents<Canvas>() != nullptr;
}

// The box around all that has a place in the world, without the depths of the ground.
std::optional<Rect> Extent(bool withParticles) {
    std::optional<Rect> extent;
    const auto include = [&](const Rect& rect) { extent = extent ? extent->Including(rect) : rect; };
    for (const Renderer* renderer : Renderer::AllEnabled()) {
        // Interface renderers are not part of the world, so their bounds would distort the box.
        if (IsOnCanvas(*renderer) || (!withParticles && dynamic_cast<const ParticleSystem*>(renderer))) {
            continue;
        }
        if (const auto* shape = renderer->Get<SpriteShapeController>()) {
            // The outline is measured in place of the renderer's bounds, which keeps the depths of
            // the ground out.
            for (const Vec2& point : shape->Outline()) {
                include(Rect::Around(shape->GetObject().ToWorld(point), GROUND_MARGIN * 2.0f));
            }
        } else if (renderer->Bounds() != Renderer::EVERYWHERE) {
            // A renderer that claims to be everywhere has no bounds worth measuring and is passed
            // over.
            include(renderer->Bounds());
        }
    }
    return extent;
}

void BakeShapes() {
    for (SpriteShapeController* controller : Scenes::FindAll<SpriteShapeController>()) {
        if (auto* renderer = controller->Get<SpriteShapeRenderer>()) {
            SpriteShapeBaker::BakeRenderer(*controller, *renderer);
        }
    }
}

void AddRuler(const Rect& area, float scale) {
    constexpr float LABEL_SCALE = 22;
    // Counting in whole steps keeps rounding errors from adding up. An area from -13 to 27 has
    // steps -1 to 2, which are labelled -10, 0, 10 and 20.
    for (int step = CeilToInt(area.Min.x / RULER_STEP); step <= FloorToInt(area.Max.x / RULER_STEP); ++step) {
        const float x = static_cast<float>(step) * RULER_STEP;
        Object& label = Object::Create("Ruler");
        // Dividing by the picture's scale keeps the labels at one size in pixels, whether the area
        // is drawn large or small.
        label.SetLocalScale(Vec2(LABEL_SCALE / scale));
        label.SetPosition({x, area.Min.y + LABEL_SCALE / scale / 2});
        auto& text = label.Add<WorldText>();
        text.Layer = SortingLayer::UI;
        text.SetText(fmt::format("{}", x));
    }
}

std::optional<Bitmap> DrawRows(const Rect& area, float scale) {
    // A row is at most ROW_PIXELS wide; a narrower area gets a single row of its own width.
    const Vec2 pixels = glm::ceil(Vec2{std::min(ROW_PIXELS, area.Width() * scale), area.Height() * scale});
    // Taken from the rounded pixels, so that a strip has exactly the scale asked for.
    const Vec2 units = pixels / scale;
    // The extra pixel absorbs rounding: 3840 pixels over 1921 give 2 rows, and a hair more than
    // 3840 still does.
    const float rows = std::ceil(area.Width() * scale / (pixels.x + 1));
    // Written as a negation so that a size that is not a number is refused too. A range whose end
    // lies before its start has a negative width and fails the first test.
    if (!(pixels.x >= 1 && pixels.y <= MAX_ROW_PIXELS_HIGH && rows * pixels.y <= MAX_PIXELS_HIGH)) {
        Log::Error("The picture would be empty or too large: choose another range or scale");
        return std::nullopt;
    }
    const int pitch = static_cast<int>(pixels.y) + ROW_GAP;
    // The gap comes between rows only, so the last one's is taken off: two rows of 400 pixels make
    // 2 * 406 - 6 = 806.
    Bitmap sheet(static_cast<int>(pixels.x), static_cast<int>(rows) * pitch - ROW_GAP);
    for (int row = 0; row < static_cast<int>(rows); ++row) {
        const Vec2 centre = area.Min + units * Vec2(row + 0.5, 0.5);
        const auto strip = Rendering::Capture({centre, 0, units.y / 2, pixels, BACKGROUND});
        if (!strip) {
            return std::nullopt;
        }
        // The first row gets the highest place. In a sheet of 806 pixels with strips of 400, row 0
        // goes to 406 and row 1 to 0.
        sheet.Paste(*strip, 0, sheet.Height() - strip->Height() - row * pitch);
    }
    return sheet;
}

std::optional<Bitmap> Draw(const PictureOptions& options) {
    // Particles fly far, so they count only where there is nothing else.
    const std::optional<Rect> extent = Extent(!Extent(false));
    if (!extent) {
        // With nothing placed in the world, such as a scene of canvases alone, the picture has the
        // size of the screen, and the range and scale are not used.
        return Rendering::Capture({.Pixels = Screen::Size(), .Background = BACKGROUND});
    }
    Rect area = extent->Grown(Vec2(MARGIN));
    area.Min.x = options.From.value_or(area.Min.x);
    area.Max.x = options.To.value_or(area.Max.x);
    const float fitting = std::min(ROW_PIXELS / area.Width(), COMFORTABLE_HEIGHT / area.Height());
    // Only the automatic scale is clamped. An area of 400 by 20 units would fit at 4.8, is raised
    // to 14 and so becomes 5600 pixels wide, in three rows. One of 10 by 5 would fit at 180 and is
    // held to 100.
    const float scale = options.Scale.value_or(Clamp(fitting, LEVEL_SCALE, LARGEST_SCALE));
    BakeShapes();
    // Small subjects need no ruler. The second test keeps an enormous range from filling the scene
    // with labels before DrawRows can refuse it.
    if (area.Width() > 2 * RULER_STEP && area.Width() * scale < ROW_PIXELS * MAX_PIXELS_HIGH) {
        AddRuler(area, scale);
    }
    return DrawRows(area, scale);
}

} // namespace

int PictureCommand(const std::string& sourceFolder, const PictureOptions& options) {
    Runtime runtime;
    StartEngineModules(runtime);
    Content::Open(std::make_unique<SourceStore>(sourceFolder, DefaultMediaCache()));
    LocalisationManager::AutoInit();
    const Task<> texts = LocalisationManager::Instance->InitializeFallbackAsync();
    while (!texts.IsDone()) {
        // The texts are loaded before the scene, so these frames do not add to the time the scene
        // has run.
        runtime.Frame(FRAME_SECONDS);
    }
    if (!Load(options.Name)) {
        return EXIT_FAILURE;
    }
    // A part of a frame counts as a whole one: 0.51 seconds take 31 frames, and zero seconds take
    // none.
    for (int frame = 0; frame < CeilToInt(options.Seconds / FRAME_SECONDS); ++frame) {
        runtime.Frame(FRAME_SECONDS);
    }
    const std::optional<Bitmap> picture = Draw(options);
    return picture && Files::Write(options.File, picture->ToPng()) ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace bb
