#pragma once

#include "engine/scene/Component.h"

namespace bb {

// Keeps a component, a body's simulation or a whole object switched off until a target comes near.
class EntityActivateByProximity final : public Component {
public:
    static void Describe(Type<EntityActivateByProximity>& type);

private:
    void OnFirstFrame() override { Switch(false); }
    void OnUpdate() override;
    Object* EntityObject() const;
    void Switch(bool on) const;

    // An object, or one of its components: "Name:Type".
    Ref<Tracked> _entity;
    // The character when none is given.
    Ref<Object> _target;
    float _proximity = 100;
    Vec2 _offset{};
    bool _once = true;
};

} // namespace bb
