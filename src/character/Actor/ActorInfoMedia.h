#pragma once

#include "engine/scene/Asset.h"

namespace bb {

class SoundGroup;
class Sprite;

// A character's pictures and sounds for the screens.
class ActorInfoMedia : public Asset {
public:
    static void Describe(Type<ActorInfoMedia>& type);

    Ref<Sprite> IconPainted;
    Ref<Sprite> HeadPainted;
    Ref<SoundGroup> SoundSelected;
    Ref<SoundGroup> SoundCosmetic;
    Ref<SoundGroup> SoundDanger;
    Ref<SoundGroup> SoundWeaponImpact;
    Ref<SoundGroup> SoundGlide;
};

// Adds the voice of Yuffa's companion.
class ActorInfoMediaForYuffa final : public ActorInfoMedia {
public:
    static void Describe(Type<ActorInfoMediaForYuffa>& type);

    Ref<SoundGroup> TavikSoundSelected;
    Ref<SoundGroup> TavikSoundCosmetic;
    Ref<SoundGroup> TavikSoundAttack;
    Ref<SoundGroup> TavikSoundDie;
};

} // namespace bb
