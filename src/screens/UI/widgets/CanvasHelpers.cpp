#include "screens/UI/widgets/CanvasHelpers.h"

#include "engine/ui/Canvas.h"

namespace bb {

void SetCanvasMainCamera::Describe(Type<SetCanvasMainCamera>& type) {
    type.Field("_canvas", &SetCanvasMainCamera::_canvas);
}

void SetCanvasMainCamera::OnFirstFrame() {
    if (_canvas) {
        _canvas->WorldCamera = Camera::Main();
    } else {
        Log::Error("Canvas is null!");
    }
}

void SkyCanvas::Describe(Type<SkyCanvas>& type) {
    type.Field("Canvas", &SkyCanvas::Canvas, Required);
}

} // namespace bb
