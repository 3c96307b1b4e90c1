#include "screens/UI/widgets/DisplayFPS.h"

#include "engine/ui/Text.h"

namespace bb {

void DisplayFPS::Describe(Type<DisplayFPS>& type) {
    type.Field("_text", &DisplayFPS::_text, Required).Field("_updatesPerSecond", &DisplayFPS::_updatesPerSecond);
}

void DisplayFPS::OnUpdate() {
    ++_frameCount;
    _deltaTime += Time::UnscaledDelta();
    if (_deltaTime * _updatesPerSecond <= 1 || !_text) {
        return;
    }
    _text->SetText(fmt::format("{:.0f}", static_cast<float>(_frameCount) / _deltaTime));
    _frameCount = 0;
    _deltaTime = 0;
}

} // namespace bb
