#pragma once

#include "character/Objects/ObstacleBase.h"

namespace bb {

// Something to ride: it carries the character that comes down on it, until that jumps.
class EntityMountable final : public ObstacleBase {
public:
    enum class SnapMode { None, SnapHorizontally, SnapToPivot };

    static void Describe(Type<EntityMountable>& type);

    bool IsTrigger() const override { return true; }

private:
    void OnTriggerEnter(Collider& other) override;
    void Mount(ActorController& actor);
    void Unmount();
    void SetMounted(bool mounted);
    void SetColliderEnabled(bool enabled) const;
    std::string SavedParentName() const;

    SnapMode _snapMode = SnapMode::SnapToPivot;
    DesignerEventOf<bool> _mountedSync;
    DesignerEventOf<bool> _unmountedSync;
    Ref<ActorController> _actor;
    Ref<Object> _savedParent;
    Vec2 _savedScale{1, 1};
};

} // namespace bb
