/*
 * Builds the mixer's groups from the loaded map of names to parameters, and turns decibels into a
 * gain that is multiplied up through the parents. Lookups by name or by parameter share one linear
 * search, in which the first match wins.
 */
#include "engine/audio/AudioMixer.h"

namespace bb {

float AudioMixerGroup::Gain() const {
    // Values above 0 count as 0, so a group never amplifies: -20 gives 0.1, and -80 gives exactly
    // 0.
    const float own = Decibels > SILENT_DECIBELS ? std::pow(10.0f, std::min(Decibels, 0.0f) / 20) : 0;
    return Parent ? own * Parent->Gain() : own;
}

void AudioMixer::OnLoaded() {
    for (const auto& [path, parameter] : _parametersByGroup) {
        const std::size_t slash = path.find('/');
        const bool nested = slash != std::string::npos;
        // Finds only groups made in earlier rounds. If the parent comes later in the map, the
        // group gets none and plays at its own gain alone.
        AudioMixerGroup* parent = nested ? FindGroup(path.substr(0, slash)) : nullptr;
        AudioMixerGroup& group = *_groups.emplace_back(std::make_unique<AudioMixerGroup>());
        group.Name = nested ? path.substr(slash + 1) : path;
        group.Parent = parent;
        group.Parameter = parameter;
    }
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) const {
    return Find(&AudioMixerGroup::Name, name);
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
    const AudioMixerGroup* group = Find(&AudioMixerGroup::Parameter, parameter);
    return group ? std::optional(group->Decibels) : std::nullopt;
}

void AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    if (AudioMixerGroup* group = Find(&AudioMixerGroup::Parameter, parameter)) {
        group->Decibels = decibels;
    }
}

AudioMixerGroup* AudioMixer::Find(std::string AudioMixerGroup::* key, std::string_view value) const {
    const auto found = std::ranges::find_if(_groups, [&](const auto& group) { return (*group).*key == value; });
    return found == _groups.end() ? nullptr : found->get();
}

} // namespace bb
