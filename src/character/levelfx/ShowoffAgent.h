#pragma once

#include "engine/audio/SoundGroup.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace bb {

// Lets a designer event present a picture on the whole screen, with a text and a sound.
class ShowoffAgent final : public Component {
public:
    static void Describe(Type<ShowoffAgent>& type);

    void ShowShowoff() const;

private:
    std::string _text;
    // A translation key, which takes the place of the fixed text.
    std::string _textKey;
    Ref<Sprite> _sprite;
    Ref<SoundGroup> _audio;
    float _rotation = 0;
    float _scale = 1;
    bool _autoHide = true;
};

} // namespace bb
