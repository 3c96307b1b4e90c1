/*
 * Lays out moments of a skeleton's animations in a grid of square cells and captures the grid as
 * one PNG. PosesCommand merges the skins, sizes the cells by the skeleton's reach and has AddPose
 * place a posed figure and its label in each. The engine is started for its scene and renderer,
 * but no frame is run: each pose is reached by advancing its animation directly.
 */
#include "content/Poses.h"

#include "content/source/Folders.h"
#include "content/source/SourceStore.h"
#include "engine/EngineModules.h"
#include "engine/animation/skeleton/SkeletonAnimation.h"
#include "engine/content/Content.h"
#include "engine/render/Rendering.h"
#include "engine/render/text/WorldText.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Runtime.h"
#include "engine/storage/Files.h"

namespace bb {
namespace {

constexpr int COLUMNS = 12;
constexpr float CELL_PIXELS = 160;
// A cell's side as a share of the skeleton's reach, and the origin's place in the cell.
constexpr float CELL_SHARE = 0.5f;
constexpr Vec2 ORIGIN_IN_CELL{0.5f, 0.14f};
constexpr Vec2 LABEL_IN_CELL{0.5f, 0.06f};
constexpr float LABEL_SHARE = 0.16f;
constexpr Color BACKGROUND{0.5f, 0.66f, 0.8f};

// One unknown name fails the whole set. With no names the result is an empty skin, which is not a
// failure.
std::optional<Skin> CombineSkins(const SkeletonData& data, const std::vector<std::string>& names) {
    Skin combined;
    for (const std::string& name : names) {
        const Skin* skin = data.FindSkin(name);
        if (!skin) {
            Log::Error("The skeleton has no skin named '{}'", name);
            return std::nullopt;
        }
        // Skins are copied in the order given, so the order of the names matters where they
        // overlap.
        combined.CopySkin(*skin);
    }
    return combined;
}

void AddPose(SkeletonData& data, const Skin& skin, const Animation& animation, float fraction, const Rect& cell) {
    Object& figure = Object::Create("Pose");
    figure.SetPosition(cell.Min + cell.Size() * ORIGIN_IN_CELL);
    auto& skeleton = figure.Add<SkeletonAnimation>();
    skeleton.Initialize(&data);
    skeleton.SetSkin(skin);
    skeleton.Play(animation.Name);
    skeleton.State().AmbientTime = 0;
    // The animation was started just above, so this moves it from its beginning to the moment
    // wanted: a fraction of 0.5 of a 2 second animation stops at 1 second.
    skeleton.State().Advance(animation.Duration * fraction);

    Object& label = Object::Create("Label");
    label.SetPosition(cell.Min + cell.Size() * LABEL_IN_CELL);
    label.SetLocalScale(cell.Size() * LABEL_SHARE);
    label.Add<WorldText>().SetText(animation.Name);
}

} // namespace

int PosesCommand(const std::string& sourceFolder, const PosesOptions& options) {
    Runtime runtime;
    StartEngineModules(runtime);
    Content::Open(std::make_unique<SourceStore>(sourceFolder, DefaultMediaCache()));
    auto* data = Assets::Find<SkeletonData>(options.Skeleton);
    if (!data) {
        Log::Error("There is no skeleton named '{}'", options.Skeleton);
        return EXIT_FAILURE;
    }
    const std::optional<Skin> skin = CombineSkins(*data, options.Skins);
    if (!skin) {
        return EXIT_FAILURE;
    }
    const Vec2 reach = data->Reach().Size() / Sprite::ART_UNITS_PER_WORLD_UNIT;
    // The longer side decides, so that cells are square and all figures have the same scale.
    const float side = std::max(reach.x, reach.y) * CELL_SHARE;
    int cells = 0;
    for (const auto& animation : data->Animations) {
        const auto& wanted = options.Animations;
        if (!wanted.empty() && std::find(wanted.begin(), wanted.end(), animation->Name) == wanted.end()) {
            continue;
        }
        // Moments are counted from 1, so the last one is the very end and the beginning is not
        // drawn: four frames of a 2 second animation fall at 0.5, 1, 1.5 and 2 seconds. The cell
        // number runs on across animations, so a new one does not start a new row.
        for (int frame = 1; frame <= options.Frames; ++frame, ++cells) {
            // Rows go downwards from y = 0. Cell 13 is in column 1 of the second row, so its lower
            // left corner is at (1, -2) times the side.
            const Vec2 corner = Vec2(cells % COLUMNS, -1 - cells / COLUMNS) * side;
            const float fraction = static_cast<float>(frame) / static_cast<float>(options.Frames);
            AddPose(*data, *skin, *animation, fraction, {corner, corner + side});
        }
    }
    if (cells == 0) {
        Log::Error("The skeleton has no such animation");
        return EXIT_FAILURE;
    }
    // The rows are rounded up: 30 cells take (30 + 11) / 12 = 3 rows. Fewer than 12 cells narrow
    // the sheet to what they fill.
    const Vec2 grid(std::min(cells, COLUMNS), (cells + COLUMNS - 1) / COLUMNS);
    const Vec2 half = grid * side / 2.0f;
    // The grid spans y from minus its height to 0, hence the negative centre. A full row is 12 *
    // 160 = 1920 pixels wide.
    const auto sheet = Rendering::Capture({{half.x, -half.y}, 0, half.y, grid * CELL_PIXELS, BACKGROUND});
    return sheet && Files::Write(options.File, sheet->ToPng()) ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace bb
