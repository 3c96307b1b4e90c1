#pragma once

#include "character/Actor/ActorLandSettings.h"
#include "engine/scene/Component.h"

namespace bb {

class ActorController;
class Material;
class ParticleSystem;

// Raises dust where the character lands, and from its feet while it runs at full speed.
class ActorLand final : public Component {
public:
    static void Describe(Type<ActorLand>& type);

    void SetLandTouchPSMaterial(Material* material);
    void ResetLandTouchPSMaterial();

private:
    void OnWake() override;
    void OnLand(Collider& ground);
    void PlayLanding(const ActorLandSettings::Effect& effect);
    void SpeedUpMaxEffectSetActive(bool active);

    Ref<ActorLandSettings> _landSettings;
    Ref<ParticleSystem> _landTouchPS;
    DesignerEvent _onSpeedUpMaxOn;
    DesignerEvent _onSpeedUpMaxOff;

    Ref<ActorController> _actorController;
    Ref<Material> _material;
    bool _speedUpMaxActive = false;
};

} // namespace bb
