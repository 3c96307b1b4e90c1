#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Layers.h"

namespace bb {

class Object;
class SoundGroup;

// The dust and sound of a landing, by the layer of the ground.
class ActorLandSettings final : public Asset {
public:
    struct Effect {
        Ref<Object> Template;
        Ref<SoundGroup> Audio;
    };

    class LandMaterial {
    public:
        static void Describe(Type<LandMaterial>& type);
        std::optional<Effect> GetLandTemplate(int layer) const;

    private:
        LayerMask _layerMask;
        Ref<Object> _template;
        Ref<SoundGroup> _audio;
    };

    static void Describe(Type<ActorLandSettings>& type);
    // That of the first material for the layer that has a template.
    std::optional<Effect> GetLandTemplate(int layer) const;

    // The downward speed from which a landing sounds at full volume.
    float MinimumHeight = 30;

private:
    std::vector<LandMaterial> _landMaterials;
};

} // namespace bb
