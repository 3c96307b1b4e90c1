#include "engine/render/Rendering.h"

#include <algorithm>
#include <compare>
#include <cstdio>
#include <cstdlib>

#include <GLES3/gl3.h>

#include "engine/core/Time.h"
#include "engine/device/Window.h"
#include "engine/render/DrawList.h"
#include "engine/render/Light2D.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Painter.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Files.h"

namespace bb {
namespace {

struct Rank {
    SortingLayer Layer;
    int Order;
    std::uint64_t Creation;

    auto operator<=>(const Rank&) const = default;
};

struct Queued {
    // That of its outermost sorting group, or else its own.
    Rank Outer;
    Rank Own;
    Renderer* Source;
};

std::unique_ptr<Painter> painter;
DrawList drawList;
std::vector<Queued> queue;
std::optional<SortingLayer> capturedLayers;
int drawCalls = 0;
// The frame that was last drawn into the window, and how many have been.
std::optional<std::uint64_t> lastDrawn;
std::uint64_t framesDrawn = 0;
// The scenes of the last frame drawn into the window.
std::vector<Ref<Scene>> drawnScenes;
// One loaded since is drawn unseen at first, while what was there before stays, with the frames it has been so.
std::vector<std::pair<Ref<Scene>, int>> unseenScenes;
// A picture takes a frame or two; the limit is for a device that never finishes.
constexpr int MOST_UNSEEN_FRAMES = 20;
// Pictures that are to appear later, with what they are kept ready for.
std::vector<std::pair<std::weak_ptr<const Texture>, Ref<const Tracked>>> expected;

bool IsUnseen(const Renderer& renderer) {
    if (unseenScenes.empty()) {
        return false;
    }
    const Scene* scene = renderer.GetObject().GetScene();
    return std::ranges::any_of(unseenScenes, [scene](const auto& unseen) { return unseen.first.Get() == scene; });
}

void LookForNewScenes() {
    const std::vector<Scene*> scenes = Scenes::All();
    if (lastDrawn) {
        for (Scene* scene : scenes) {
            if (std::ranges::find(drawnScenes, scene, &Ref<Scene>::Get) == drawnScenes.end()) {
                unseenScenes.emplace_back(Ref(scene), 0);
            }
        }
    }
    drawnScenes.assign(scenes.begin(), scenes.end());
}

void ShowReadyScenes(const Painter& painter) {
    std::erase_if(unseenScenes, [&](auto& unseen) {
        ++unseen.second;
        return !unseen.first || painter.UnreadyHidden() == 0 || unseen.second >= MOST_UNSEEN_FRAMES;
    });
}

void Enqueue(Renderer& renderer) {
    const Rank own{renderer.Layer, renderer.Order, Ref(&renderer).Id()};
    Rank outer = own;
    for (const Object* object = &renderer.GetObject(); object; object = object->Parent()) {
        const Renderer* host = renderer.DrawsDescendants() ? nullptr : object->Get<Renderer>();
        if (host && host->DrawsDescendants()) {
            return;
        }
        if (SortingGroup* group = object->Get<SortingGroup>(); group && group->IsEnabled()) {
            outer = {group->Layer, group->Order, Ref(group).Id()};
        }
    }
    queue.push_back({outer, own, &renderer});
}

void FillFromQueue(const CameraView& view) {
    drawList.Reset(view.Pixels);
    drawList.State.Transform = view.WorldToPixels();
    const Color light = Light2D::GlobalLight();
    for (const Queued& entry : queue) {
        if (capturedLayers && entry.Outer.Layer > *capturedLayers && !drawList.CapturedBatches()) {
            drawList.CaptureLayers();
        }
        drawList.State.LooksAhead = IsUnseen(*entry.Source);
        entry.Source->Render(drawList, light);
    }
}

// New pictures are decoded side by side while the list is first filled, and it is filled again with their exact paint.
void FillDrawList(const CameraView& view) {
    const Rect visible = view.Bounds();
    queue.clear();
    for (Renderer* renderer : Renderer::AllEnabled()) {
        if (renderer->Bounds().Overlaps(visible)) {
            Enqueue(*renderer);
        }
    }
    std::ranges::sort(queue, {}, [](const Queued& entry) { return std::tie(entry.Outer, entry.Own); });

    std::vector<const Texture*> awaited;
    {
        const PictureGathering gathering;
        FillFromQueue(view);
        if (gathering.Started()) {
            for (const DrawBatch& batch : drawList.Batches()) {
                if (!batch.Picture->Measured()) {
                    awaited.push_back(batch.Picture.get());
                }
            }
        }
    }
    // What an opaque cover hides needs no exact paint, for it is not drawn: it is made ready over the next frames.
    if (!awaited.empty()) {
        const PictureGathering gathering(std::move(awaited));
        FillFromQueue(view);
    }
    drawCalls = static_cast<int>(drawList.Batches().size());
}

// Only frames in the window make them ready: a picture taken would make them whole for nothing.
void ExpectLaterPictures() {
    std::erase_if(expected, [](const auto& entry) { return entry.first.expired() || !entry.second; });
    for (const auto& [picture, holder] : expected) {
        drawList.Expect(*picture.lock());
    }
}

Painter& GetPainter() {
    if (!painter) {
        painter = std::make_unique<Painter>();
    }
    return *painter;
}

} // namespace

void Rendering::DrawFrame() {
    LookForNewScenes();
    const CameraView view = Camera::MainView();
    FillDrawList(view);
    ExpectLaterPictures();
    GetPainter().Paint(drawList, view.Background);
    lastDrawn = Time::Frame();
    ++framesDrawn;
    ShowReadyScenes(GetPainter());
}

std::optional<Bitmap> Rendering::Capture(const CameraView& view) {
    // A picture is drawn onto a surface of its own.
    if (!Window::MakeContextCurrent(true)) {
        return std::nullopt;
    }
    FillDrawList(view);
    return GetPainter().PaintToBitmap(drawList, view.Background);
}

bool Rendering::SaveScreenshot(const std::string& path) {
    const std::optional<Bitmap> picture = Capture();
    return picture && Files::Write(path, picture->ToPng());
}

int Rendering::DrawCalls() {
    return drawCalls;
}

int Rendering::CountDrawCalls() {
    FillDrawList(Camera::MainView());
    return drawCalls;
}

int Rendering::KeptDrawCalls() {
    return painter ? static_cast<int>(painter->KeptBatches()) : 0;
}

float Rendering::DrawnShare() {
    return painter ? painter->DrawnShare() : 1;
}

bool Rendering::DrawsIntoWindow() {
    return lastDrawn && *lastDrawn + 1 >= Time::Frame();
}

std::uint64_t Rendering::FramesDrawn() {
    return framesDrawn;
}

void Rendering::Expect(const std::shared_ptr<const Texture>& picture, const Tracked& holder) {
    const auto same = [&](const auto& entry) { return entry.first.lock() == picture && entry.second.Get() == &holder; };
    if (picture && std::ranges::none_of(expected, same)) {
        expected.emplace_back(picture, Ref(&holder));
    }
}

bool Rendering::MakingReady() {
    return painter && DrawsIntoWindow() && painter->UnreadyHidden() > 0;
}

int Rendering::StoredTextures() {
    return painter ? static_cast<int>(painter->StoredTextures()) : 0;
}

std::size_t Rendering::StoredBytes(const Texture& texture) {
    return painter ? painter->StoredBytes(texture) : 0;
}

std::size_t Rendering::DrawingStatesLeft() {
    return painter ? painter->DrawingStatesLeft() : 0;
}

void Rendering::ReleaseDevice() {
    drawList.Reset({});
    painter.reset();
    lastDrawn.reset();
    drawnScenes.clear();
    unseenScenes.clear();
}

void Rendering::SetCapturedLayers(std::optional<SortingLayer> upTo) {
    capturedLayers = upTo;
}

std::optional<SortingLayer> Rendering::CapturedLayers() {
    return capturedLayers;
}

} // namespace bb
