/*
 * Describes the fields of the asset types by name. A derived type names its base first, so each
 * class lists just what it adds: ScriptableWithIDNameSpriteValueInt adds Value and gets ID, Name
 * and Sprite through its bases.
 */
#include "foundation/Utils/ScriptableWithID.h"

#include "engine/render/Sprite.h"

namespace bb {

void ScriptableWithID::Describe(Type<ScriptableWithID>& type) {
    type.Field("ID", &ScriptableWithID::ID);
}

void ScriptableWithIDNameSprite::Describe(Type<ScriptableWithIDNameSprite>& type) {
    type.Base<ScriptableWithID>()
        .Field("Name", &ScriptableWithIDNameSprite::Name)
        .Field("Sprite", &ScriptableWithIDNameSprite::Sprite);
}

void ScriptableWithIDNameSpriteValueInt::Describe(Type<ScriptableWithIDNameSpriteValueInt>& type) {
    type.Base<ScriptableWithIDNameSprite>().Field("Value", &ScriptableWithIDNameSpriteValueInt::Value);
}

// The parameter needs bb:: because the class has a member called Type, which hides the template of
// that name here.
void ScriptableWithAvailability::Describe(bb::Type<ScriptableWithAvailability>& type) {
    type.Base<ScriptableWithID>()
        .Field("Type", &ScriptableWithAvailability::Type)
        .Field("Value", &ScriptableWithAvailability::Value);
}

void ScriptableWithNameSprite::Describe(Type<ScriptableWithNameSprite>& type) {
    type.Field("Name", &ScriptableWithNameSprite::Name).Field("Sprite", &ScriptableWithNameSprite::Sprite);
}

} // namespace bb
