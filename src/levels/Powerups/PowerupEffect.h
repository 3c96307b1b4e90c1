#pragma once

#include "levels/Powerups/PowerupInfo.h"

namespace bb {

class PowerupEffectTemplate;

enum class TemplateInstantiateMode { OnActivateDeactivate = 0, OnAddRemove = 1 };

// A powerup: how long it lasts, and the template that does its work as a child of the character.
class PowerupEffect : public PowerupInfo {
public:
    // Seconds for which a powerup runs on after its duration.
    static constexpr float COOLDOWN = 1;

    static void Describe(Type<PowerupEffect>& type);

    bool HasDuration() const { return _hasDuration; }
    float Duration() const { return _duration; }

    virtual void Add();
    virtual void Remove();
    virtual void Activate();
    virtual void Deactivate();
    virtual void Tick() { OnUpdate(); }

protected:
    virtual void OnAdd() {}
    virtual void OnRemove() {}
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
    virtual void OnUpdate() {}

    // None without a character.
    virtual PowerupEffectTemplate* TemplateInit();
    virtual void TemplateUninit();

private:
    bool HasTemplateFor(TemplateInstantiateMode mode) const;

    bool _hasDuration = false;
    float _duration = 0;
    Ref<PowerupEffectTemplate> _instantiateTemplate;
    TemplateInstantiateMode _instantiateMode = TemplateInstantiateMode::OnActivateDeactivate;
};

class PowerupEffects final : public ScriptableInfoWithArray<PowerupEffect> {};

} // namespace bb
