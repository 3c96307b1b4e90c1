/*
 * Crossfades two graphics back and forth while the component is enabled, if cutscenes are switched
 * on and the level of the parent button has an entry cutscene. Each Switch schedules the opposite
 * one, so the loop keeps itself going until OnDisable cancels the pending call.
 */
#include "screens/map/MapPinWithCutscene.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/UiTweens.h"
#include "foundation/Game/GameManager.h"
#include "levels/Level/CutsceneInfo.h"
#include "levels/Level/LevelInfo.h"
#include "screens/UI/levelstart/ButtonPlayLevelNew.h"

namespace bb {

void MapPinWithCutscene::Describe(Type<MapPinWithCutscene>& type) {
    type.Field("_myGraphic", &MapPinWithCutscene::_myGraphic, Required)
        .Field("_otherGraphic", &MapPinWithCutscene::_otherGraphic, Required)
        .Field("_fadeDuration", &MapPinWithCutscene::_fadeDuration)
        .Field("_delayDuration", &MapPinWithCutscene::_delayDuration);
}

void MapPinWithCutscene::OnWake() {
    if (const auto* button = GetObject().GetInParents<ButtonPlayLevelNew>()) {
        _info = button->Level;
    }
}

void MapPinWithCutscene::OnEnable() {
    _myGraphic->Tint.A = 0;
    _otherGraphic->Tint.A = 1;
    if (GameManager::Settings().CutScenes && _info && _info->EnterCutscene) {
        Switch(false, 0);
    }
}

void MapPinWithCutscene::Switch(bool on, float seconds) {
    TweenAlpha(_myGraphic, on ? 1 : 0, seconds);
    TweenAlpha(_otherGraphic, on ? 0 : 1, seconds);
    // The wait runs from the start of the fade. With both durations at 1, a fade takes one second
    // and its result stays for one more before the next.
    CallAfter(seconds + _delayDuration, on ? "SwitchOff" : "SwitchOn", [this, on] { Switch(!on, _fadeDuration); });
}

} // namespace bb
