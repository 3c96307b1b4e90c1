#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace bb {

// The place from which positional sounds are heard. Of several, the last to be enabled counts.
class AudioListener final : public Component {
public:
    // Over all sound, apart from the mixer.
    static inline float Volume = 1;

    static AudioListener* Current() { return _enabledOnes.empty() ? nullptr : _enabledOnes.back().Get(); }

private:
    void OnEnable() override { _enabledOnes.emplace_back(this); }
    void OnDisable() override { std::erase(_enabledOnes, Ref(this)); }

    static inline std::vector<Ref<AudioListener>> _enabledOnes;
};

} // namespace bb
