#pragma once

#include "customisation/Cosmetics/CosmeticsInfo.h"

namespace bb {

class Object;
class SoundGroup;

// A sound that an outfit piece may replace.
struct ActorCosmeticsEffectsAudio {
    static void Describe(Type<ActorCosmeticsEffectsAudio>& type);

    void SetDefault(SoundGroup* sound);
    void SetToDefault() { Sound = Default; }

    Ref<SoundGroup> Sound;
    Ref<SoundGroup> Default;
};

// The sounds of a character's glider, club and companion, as its outfit decides them.
class ActorCosmeticsEffectsData {
public:
    static void Describe(Type<ActorCosmeticsEffectsData>& type);

    void Setup(Object& place, const ActorInfo* character);
    // Takes the defaults from the character, and then the sounds of what it wears.
    void SetDefaults(const ActorInfo* character);
    // A later piece overrides an earlier one; a piece without its sound changes nothing.
    void Refresh(const CosmeticsList& pieces);

    void PlaySoundGlide() const { Play(_glideSound); }
    void PlaySoundAttack() const { Play(_attackSound); }
    void PlaySoundImpact() const { Play(_impactSound); }

private:
    void Play(const ActorCosmeticsEffectsAudio& slot) const;

    ActorCosmeticsEffectsAudio _glideSound;
    ActorCosmeticsEffectsAudio _tavikSelectSound;
    ActorCosmeticsEffectsAudio _attackSound;
    ActorCosmeticsEffectsAudio _impactSound;
    Ref<Object> _place;
};

} // namespace bb
