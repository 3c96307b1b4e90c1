#pragma once

#include "engine/scene/Component.h"

namespace bb {

// Ties the looping sound on its object to the object's being active, and lets a last sound outlive its parent.
class EntityAudioPlaybackControl final : public Component {
public:
    static void Describe(Type<EntityAudioPlaybackControl>& type);

    void DetachAudioSource() const { GetObject().SetParent(nullptr); }
    void DestroyWhenDone() const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace bb
