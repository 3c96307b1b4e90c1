/*
 * Splits a display in two: the base decides when to refresh, and a subclass says only what to
 * draw, through DisplayValue.
 */
#pragma once

#include "engine/scene/Component.h"

namespace bb {

class ActorInfo;
class Image;
class Text;

// Base of the displays that follow the selected character.
class DisplayActorValue : public Component {
protected:
    virtual void DisplayValue(const ActorInfo& actor) = 0;

private:
    // Final, so that a subclass cannot replace it and lose the subscription and the first refresh.
    void OnWake() final;
    void Refresh();
};

class DisplayActorName final : public DisplayActorValue {
public:
    static void Describe(Type<DisplayActorName>& type);

private:
    void DisplayValue(const ActorInfo& actor) override;

    Ref<Text> _text;
};

// Holds the image but leaves DisplayValue open, so it is still abstract.
class DisplayActorImage : public DisplayActorValue {
public:
    static void Describe(Type<DisplayActorImage>& type);

protected:
    Ref<Image> _image;
};

class DisplayActorIconPainted final : public DisplayActorImage {
    void DisplayValue(const ActorInfo& actor) override;
};

} // namespace bb
