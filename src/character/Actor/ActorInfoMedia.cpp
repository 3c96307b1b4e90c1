/*
 * Registers the pictures and sounds of a character, and for one character the additional sounds of
 * a companion.
 */
#include "character/Actor/ActorInfoMedia.h"

#include "engine/audio/SoundGroup.h"
#include "engine/render/Sprite.h"

namespace bb {

void ActorInfoMedia::Describe(Type<ActorInfoMedia>& type) {
    type.Field("IconPainted", &ActorInfoMedia::IconPainted)
        .Field("HeadPainted", &ActorInfoMedia::HeadPainted)
        .Field("SoundSelected", &ActorInfoMedia::SoundSelected)
        .Field("SoundCosmetic", &ActorInfoMedia::SoundCosmetic)
        .Field("SoundDanger", &ActorInfoMedia::SoundDanger)
        .Field("SoundWeaponImpact", &ActorInfoMedia::SoundWeaponImpact)
        .Field("SoundGlide", &ActorInfoMedia::SoundGlide);
}

void ActorInfoMediaForYuffa::Describe(Type<ActorInfoMediaForYuffa>& type) {
    // This brings in the fields of the general media. Without it, only the four companion sounds
    // would be registered here, and the icon, head and common sounds would be missing from this
    // type.
    type.Base<ActorInfoMedia>()
        .Field("TavikSoundSelected", &ActorInfoMediaForYuffa::TavikSoundSelected)
        .Field("TavikSoundCosmetic", &ActorInfoMediaForYuffa::TavikSoundCosmetic)
        .Field("TavikSoundAttack", &ActorInfoMediaForYuffa::TavikSoundAttack)
        .Field("TavikSoundDie", &ActorInfoMediaForYuffa::TavikSoundDie);
}

} // namespace bb
