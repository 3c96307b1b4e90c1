#pragma once

#include "customisation/Decoration/DecorationInfo.h"
#include "engine/scene/Component.h"

namespace bb {

class Image;
class ParticleSystem;

// Shows what stands in one slot of the home room.
class Decoration final : public Component {
public:
    static void Describe(Type<Decoration>& type);

    // After a slot has shown a change.
    static inline Event<Decoration&> OnChanged;

private:
    static constexpr float ANIMATION_DURATION = 0.4f;
    static constexpr float PUNCH = 0.01f;

    void OnWake() override;
    void OnEnable() override;
    void OnDecorationChanged(DecorationType* type, DecorationInfo* decoration);
    void Show(const DecorationInfo* decoration);

    Ref<DecorationType> _type;
    Ref<Image> _image;
    // Shown while the slot is empty.
    Ref<Sprite> _default;
    Ref<ParticleSystem> _fxPS;
    bool _resetTransform = true;
};

} // namespace bb
