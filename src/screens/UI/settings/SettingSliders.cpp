#include "screens/UI/settings/SettingSliders.h"

#include "character/Actor/ActorControllerSettings.h"
#include "character/Input/InputManager.h"
#include "engine/ui/Slider.h"
#include "foundation/Game/GameManager.h"
#include "foundation/Utils/CameraManager.h"

namespace bb {

void SliderScaleUI::Describe(Type<SliderScaleUI>& type) {
    type.Field("_slider", &SliderScaleUI::_slider);
}

void SliderScaleUI::OnFirstFrame() {
    Slider* slider = _slider ? _slider.Get() : Get<Slider>();
    if (!slider) {
        return;
    }
    const auto store = [](float scale) { GameManager::Settings().ScaleGameplayUI = scale; };
    slider->SetValue(GameManager::Settings().ScaleGameplayUI);
    store(slider->Value());
    slider->OnValueChanged.Add(this, store);
}

void SliderSettings::Describe(Type<SliderSettings>& type) {
    type.Field("_slider", &SliderSettings::_slider)
        .Field("_setting", &SliderSettings::_setting)
        .Field("_actorControllerSettings", &SliderSettings::_actorControllerSettings);
}

void SliderSettings::OnFirstFrame() {
    if (Slider* slider = _slider ? _slider.Get() : Get<Slider>()) {
        slider->SetValue(Read());
        slider->OnValueChanged.Add(this, &SliderSettings::Write);
    }
}

float SliderSettings::Read() const {
    const CameraManager* camera = CameraManager::Instance;
    const ActorControllerSettings* tuning = _actorControllerSettings;
    switch (_setting) {
        case Setting::SwipeAutoFinish:
            return GameManager::Settings().InputSwipeAutoFinish;
        case Setting::SwipeMinDistance:
            return GameManager::Settings().InputSwipeMinDistance;
        case Setting::CameraZoom:
            return camera ? camera->DistanceOffset() : 0;
        case Setting::CameraOffsetX:
            return camera ? camera->ScreenXOffset() : 0;
        case Setting::CameraOffsetY:
            return camera ? camera->ScreenYOffset() : 0;
        case Setting::SpeedUpDuration:
            return tuning ? tuning->SpeedUpDuration() : 0;
        case Setting::SpeedUpMultiplier:
            return tuning ? tuning->SpeedUpMultiplier() : 0;
    }
    return 0;
}

void SliderSettings::Write(float value) const {
    CameraManager* camera = CameraManager::Instance;
    ActorControllerSettingsOverride* speedUp =
        _actorControllerSettings ? _actorControllerSettings->Override() : nullptr;
    if (_setting == Setting::SwipeAutoFinish) {
        InputManager::SwipeAutoFinish = value;
        GameManager::Settings().InputSwipeAutoFinish = value;
    } else if (_setting == Setting::SwipeMinDistance) {
        InputManager::SwipeMinDistance = value;
        GameManager::Settings().InputSwipeMinDistance = value;
    } else if (_setting == Setting::CameraZoom && camera) {
        camera->SetDistanceOffset(value);
    } else if (_setting == Setting::CameraOffsetX && camera) {
        camera->SetScreenXOffset(value);
    } else if (_setting == Setting::CameraOffsetY && camera) {
        camera->SetScreenYOffset(value);
    } else if (_setting == Setting::SpeedUpDuration && speedUp) {
        speedUp->SpeedUpDuration = value;
    } else if (_setting == Setting::SpeedUpMultiplier && speedUp) {
        speedUp->SpeedUpMultiplier = value;
    }
}

} // namespace bb
