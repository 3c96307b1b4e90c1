#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/DesignerEvent.h"

namespace bb {

class PowerupEffect;

// Base of what a running powerup puts on the character. It ends with the powerup, the level or its own object.
class PowerupEffectTemplate : public Component {
public:
    static void Describe(Type<PowerupEffectTemplate>& type);

    virtual void Init(PowerupEffect& powerup);
    virtual void Uninit();

    PowerupEffect* Powerup() const { return _powerup; }
    bool IsInited() const { return _inited; }

protected:
    virtual void OnTemplateDestroyed();
    void OnDestroy() override { OnTemplateDestroyed(); }

    bool _autoDestroy = false;
    float _destroyDelay = 1;

private:
    DesignerEvent _onInit;
    DesignerEvent _onUninit;
    Ref<PowerupEffect> _powerup;
    bool _inited = false;
};

} // namespace bb
