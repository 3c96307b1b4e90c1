/*
 * Registers the fields of one way of losing, with the message marked as a text key.
 */
#include "character/Actor/ActorLoseInfo.h"

#include "engine/render/Sprite.h"

namespace bb {

void ActorLoseInfo::Describe(Type<ActorLoseInfo>& type) {
    type.Field("ActorState", &ActorLoseInfo::ActorState)
        .Field("Sprite", &ActorLoseInfo::Sprite)
        .Field("Message", &ActorLoseInfo::Message, TextKey);
}

} // namespace bb
