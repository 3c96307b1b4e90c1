#pragma once

#include "foundation/Values/ValueDisplays.h"

namespace bb {

class Image;
class ScriptableWithIDNameSpriteValueInt;

// Shows the number and name of the level being played.
class DisplayCurrentLevelName final : public Component {
public:
    static void Describe(Type<DisplayCurrentLevelName>& type);

private:
    void OnEnable() override;

    Ref<Text> _text;
};

// Shows an amount beside the picture of what is counted, such as a currency.
class DisplayValueIntWithSprite final : public ValueIntDisplay {
public:
    static void Describe(Type<DisplayValueIntWithSprite>& type);

    void RefreshValue() override;

    // Its amount is the one shown, unless `Value` names another.
    Ref<ScriptableWithIDNameSpriteValueInt> Scriptable;

private:
    void OnWake() override;

    Ref<Image> _image;
};

} // namespace bb
