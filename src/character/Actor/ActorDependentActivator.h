#pragma once

#include <map>

#include "character/Actor/ActorInfo.h"
#include "engine/scene/Component.h"

namespace bb {

// Shows the objects, and fires the events, that belong to the selected character.
class ActorDependentActivator final : public Component {
public:
    static void Describe(Type<ActorDependentActivator>& type);

    void ActivateAll();

private:
    void OnEnable() override;
    void ActivateObjects(const ActorInfo* current);
    void InvokeEvents(const ActorInfo* current);

    bool _autoStartOnEnable = false;
    // Shown when the character has no object of its own.
    Ref<Object> _defaultObject;
    std::map<Ref<ActorInfo>, Ref<Object>> _objects;
    std::map<Ref<ActorInfo>, DesignerEvent> _events;
};

} // namespace bb
