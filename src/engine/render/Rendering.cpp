#include "engine/render/Rendering.h"

#include <algorithm>
#include <compare>

#include "engine/device/Window.h"
#include "engine/render/DrawList.h"
#include "engine/render/Light2D.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Painter.h"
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

    bool again = false;
    {
        const PictureGathering gathering;
        FillFromQueue(view);
        // What an opaque cover hides needs no exact paint, for it is not drawn.
        again = gathering.Started() && !drawList.Batches().empty();
    }
    if (again) {
        FillFromQueue(view);
    }
    drawCalls = static_cast<int>(drawList.Batches().size());
}

Painter& GetPainter() {
    if (!painter) {
        painter = std::make_unique<Painter>();
    }
    return *painter;
}

} // namespace

void Rendering::DrawFrame() {
    const CameraView view = Camera::MainView();
    FillDrawList(view);
    GetPainter().Paint(drawList, view.Background);
}

std::optional<Bitmap> Rendering::Capture(const CameraView& view) {
    if (!Window::MakeContextCurrent()) {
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

int Rendering::StoredTextures() {
    return painter ? static_cast<int>(painter->StoredTextures()) : 0;
}

void Rendering::ReleaseDevice() {
    drawList.Reset({});
    painter.reset();
}

void Rendering::SetCapturedLayers(std::optional<SortingLayer> upTo) {
    capturedLayers = upTo;
}

std::optional<SortingLayer> Rendering::CapturedLayers() {
    return capturedLayers;
}

} // namespace bb
