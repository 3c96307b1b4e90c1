/*
 * Finds the dust and sound for a ground layer by asking the materials in turn.
 */
#include "character/Actor/ActorLandSettings.h"

#include "engine/audio/SoundGroup.h"
#include "engine/scene/Object.h"

namespace bb {

void ActorLandSettings::LandMaterial::Describe(Type<LandMaterial>& type) {
    type.Field("_layerMask", &LandMaterial::_layerMask)
        .Field("_template", &LandMaterial::_template)
        .Field("_audio", &LandMaterial::_audio);
}

std::optional<ActorLandSettings::Effect> ActorLandSettings::LandMaterial::GetLandTemplate(int layer) const {
    // A material without a template is passed over even if its layer fits, so a later one can
    // still answer. An effect that is returned thus has a template, which ActorLand relies on, but
    // its audio may be empty.
    if (!_template || !_layerMask.Contains(layer)) {
        return std::nullopt;
    }
    return Effect{_template, _audio};
}

void ActorLandSettings::Describe(Type<ActorLandSettings>& type) {
    type.Field("MinimumHeight", &ActorLandSettings::MinimumHeight)
        .Field("_landMaterials", &ActorLandSettings::_landMaterials);
}

std::optional<ActorLandSettings::Effect> ActorLandSettings::GetLandTemplate(int layer) const {
    for (const LandMaterial& material : _landMaterials) {
        if (auto effect = material.GetLandTemplate(layer)) {
            return effect;
        }
    }
    return std::nullopt;
}

} // namespace bb
