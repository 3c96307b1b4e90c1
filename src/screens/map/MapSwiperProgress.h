#pragma once

#include "engine/scene/Component.h"

namespace bb {

class Image;

// A bar that fills with the current node, with a button for each page that rests while the map moves.
class MapSwiperProgress final : public Component {
public:
    struct CharacterModule {
        static void Describe(Type<CharacterModule>& type);

        int Index = 0;
        // Its object carries the button.
        Ref<bb::Image> Image;
        Ref<bb::Image> Lock;
    };

    static void Describe(Type<MapSwiperProgress>& type);

private:
    void OnWake() override;
    void OnDisable() override;
    void OnNodeChange(int index, Object&);
    void SetInteractable(bool interactable);

    Ref<Image> _progress;
    std::vector<CharacterModule> _modules;
};

} // namespace bb
