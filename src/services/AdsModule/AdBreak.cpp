#include "services/AdsModule/AdBreak.h"

#include "engine/audio/AudioListener.h"
#include "engine/content/Content.h"
#include "engine/scene/Scene.h"

namespace bb {

AdBreak::AdBreak() {
    if (_count++ > 0) {
        return;
    }
    AudioListener::Volume = 0;
    _savedTimeScale = Time::Scale();
    Time::SetScale(0);
    if (const Object* original = Content::LoadBuiltIn<Object>("AdBreakShield")) {
        _shield = &Instantiate(*original, &Scenes::Persistent().Top());
    }
}

AdBreak::~AdBreak() {
    if (--_count > 0) {
        return;
    }
    // If something else has set time going meanwhile, it knows better than the saved value.
    if (Time::Scale() == 0) {
        Time::SetScale(_savedTimeScale);
    }
    AudioListener::Volume = 1;
    if (_shield) {
        _shield->DestroyNow();
    }
}

} // namespace bb
