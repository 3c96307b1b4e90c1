/*
 * Connects the UI to the engine in two separate steps: one makes its component types known to the
 * registry, the other hooks its work into the phases of the frame loop. Registering runs no UI
 * work by itself.
 */
#include "engine/ui/UiModule.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/ui/BackButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ColorPulse.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Fitters.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/ListPlaceholders.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerDispatcher.h"
#include "engine/ui/PointerRelay.h"
#include "engine/ui/Popup.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/ScreenGraph.h"
#include "engine/ui/ScrollEdgeFade.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSettings.h"
#include "engine/ui/View.h"

namespace bb {

void RegisterUiTypes(TypeRegistry& types) {
    types.Add<RectTransform>().Add<Canvas>().Add<CanvasGroup>().Add<Mask>().Add<Image>().Add<Text>();
    // ToggleGroup holds no data, but Toggle looks for it by type on its parent object.
    types.Add<Raycaster>().Add<PointerRelay>().Add<Button>().Add<Toggle>().Add<ToggleGroup>();
    types.Add<Slider>()
        .Add<Dropdown>()
        .Add<ScrollRect>()
        .Add<ScrollEdgeFade>()
        .Add<ListPlaceholders>()
        .Add<ColorPulse>();
    types.Add<Row>().Add<Column>().Add<GridLayout>().Add<LayoutElement>().Add<SizeFitter>().Add<AspectRatioFitter>();
    types.Add<View>()
        .Add<Popup>()
        .Add<PopupList>()
        .Add<PopupCloser>()
        .Add<HideUnderPopups>()
        .Add<ScreenGraph>()
        .Add<UiSettings>();
}

// Meant to be called once, since each call makes another PointerDispatcher and adds all four steps
// again.
void InstallUi() {
    FrameLoop::Add(Phase::Input, "Fit canvases", &Canvas::FitAllToScreen);
    // The callback owns the dispatcher, which therefore keeps its state from frame to frame.
    // Copies of the callback share the same one.
    FrameLoop::Add(Phase::Input, "Screen input", [pointer = std::make_shared<PointerDispatcher>()] {
        pointer->Update();
        if (Input::KeyWentDown(Key::Escape)) {
            PressBackButton();
        }
    });
    FrameLoop::Add(Phase::Layout, "Lay out screens", &LayoutController::RebuildAll);
    FrameLoop::Add(Phase::Views, "Change views", [] {
        View::SettleNewViews();
        // At most one delayed edge is taken in a frame. Its views may need placing, so the layouts
        // run again here instead of waiting for the next Layout phase.
        if (ScreenGraph::TakeDueEdge()) {
            LayoutController::RebuildAll();
        }
        Popup::DestroyFinished();
    });
}

} // namespace bb
