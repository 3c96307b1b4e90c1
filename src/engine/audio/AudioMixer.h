#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Asset.h"

namespace bb {

// A channel that sources play through. Its volume is one of the mixer's parameters.
class AudioMixerGroup final : public Tracked {
public:
    // This and below is silence.
    static constexpr float SILENT_DECIBELS = -80;

    float Gain() const;

    std::string Name;
    std::string Parameter;
    float Decibels = 0;
    // The group that this one plays through in its turn.
    Ref<AudioMixerGroup> Parent;
};

// The groups that sounds are sorted into. A name such as "FX/Ambient" puts a group inside an earlier one.
class AudioMixer final : public Asset {
public:
    static void Describe(Type<AudioMixer>& type) { type.Field("Groups", &AudioMixer::_parametersByGroup); }

    void OnLoaded() override;

    AudioMixerGroup* FindGroup(std::string_view name) const;
    // Both do nothing for an unknown parameter.
    std::optional<float> GetFloat(std::string_view parameter) const;
    void SetFloat(std::string_view parameter, float decibels);

private:
    AudioMixerGroup* Find(std::string AudioMixerGroup::* key, std::string_view value) const;

    OrderedMap<std::string, std::string> _parametersByGroup;
    std::vector<std::unique_ptr<AudioMixerGroup>> _groups;
};

} // namespace bb
