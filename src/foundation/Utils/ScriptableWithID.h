#pragma once

#include <string>

#include "engine/scene/Asset.h"
#include "foundation/Values/ScriptableValue.h"

namespace bb {

class Sprite;

// A content asset with an identity. The id is what saves, locks and analytics know it by.
class ScriptableWithID : public Asset {
public:
    static void Describe(Type<ScriptableWithID>& type);

    std::string ID;
};

class ScriptableWithIDNameSprite : public ScriptableWithID {
public:
    static void Describe(Type<ScriptableWithIDNameSprite>& type);

    std::string Name;
    Ref<bb::Sprite> Sprite;
};

class ScriptableWithIDNameSpriteValueInt : public ScriptableWithIDNameSprite {
public:
    static void Describe(Type<ScriptableWithIDNameSpriteValueInt>& type);

    Ref<ValueInt> Value;
};

// A named set that groups decorations and outfit pieces.
class SetInfo final : public ScriptableWithIDNameSprite {};

enum class AvailabilityType { Free, Unlockable, Buyable };

class ScriptableWithAvailability : public ScriptableWithID {
public:
    static void Describe(bb::Type<ScriptableWithAvailability>& type);

    AvailabilityType Type = AvailabilityType::Free;
    int Value = 0;
};

// A name and a picture without an id.
class ScriptableWithNameSprite : public Asset {
public:
    static void Describe(Type<ScriptableWithNameSprite>& type);

    std::string Name;
    Ref<bb::Sprite> Sprite;
};

// An empty asset that serves only as a key.
class ScriptableTag final : public Asset {};

} // namespace bb
