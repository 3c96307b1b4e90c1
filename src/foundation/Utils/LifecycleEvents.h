#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace bb {

// Raises a designer event some time after it is asked to; asking again restarts the wait.
class LifecycleEventsDelay final : public Component {
public:
    static void Describe(Type<LifecycleEventsDelay>& type);

    void SetDelay(float delay);

private:
    Routine RaiseLater();

    DesignerEvent _events;
    float _delay = 0;
    RoutineHandle _waiting;
};

// Relays being enabled and disabled to designer events, at once or after a delay.
class LifecycleEventsEnableDisable final : public Component {
public:
    static void Describe(Type<LifecycleEventsEnableDisable>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void InvokeOnEnable();
    void InvokeOnDisable();

    float _delay = 0;
    DesignerEvent _onEnable;
    DesignerEvent _onDisable;
    DesignerEventOf<bool> _onEnableAndDisable;
};

// Relays the first frame and the destruction to designer events.
class LifecycleEventsStartDestroy final : public Component {
public:
    static void Describe(Type<LifecycleEventsStartDestroy>& type);

private:
    void OnFirstFrame() override;
    void OnDestroy() override { InvokeOnDestroy(); }
    void InvokeOnStart();
    void InvokeOnDestroy();

    float _delayStart = 0;
    DesignerEvent _onStart;
    DesignerEvent _onDestroy;
    DesignerEventOf<bool> _onStartAndDestroy;
};

// Relays bodies with a certain tag entering and leaving its trigger area.
class LifecycleEventsTrigger2D : public Component {
public:
    static void Describe(Type<LifecycleEventsTrigger2D>& type);

protected:
    virtual bool IsEligible(const Collider& collider) const;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    std::string _tag;
    DesignerEvent _onEnter;
    DesignerEvent _onExit;
};

// Added by code, to tie a clean-up to an object's life.
class ExecuteOnDestroyBehaviour final : public Component {
public:
    std::function<void()> DestroyAction;

private:
    void OnDestroy() override;
};

} // namespace bb
