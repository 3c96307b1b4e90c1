#include "screens/UI/widgets/DisplayFPS.h"

#include <limits>

#include "engine/ui/Text.h"

namespace bb {

void DisplayFPS::Describe(Type<DisplayFPS>& type) {
    type.Field("_text", &DisplayFPS::_text, Required).Field("_updatesPerSecond", &DisplayFPS::_updatesPerSecond);
}

void DisplayFPS::OnFirstFrame() {
    _whenToUpdate = _updatesPerSecond > 0 ? 1 / _updatesPerSecond : std::numeric_limits<float>::infinity();
}

void DisplayFPS::OnUpdate() {
    ++_frameCount;
    _deltaTime += Time::UnscaledDelta();
    if (_deltaTime <= _whenToUpdate || !_text) {
        return;
    }
    _fps = static_cast<float>(_frameCount) / _deltaTime;
    // Each window starts afresh: time carried over without its frames would show 56 at a steady 60.
    _frameCount = 0;
    _deltaTime = 0;
    _text->SetText(fmt::format("{:.0f}", _fps));
}

} // namespace bb
