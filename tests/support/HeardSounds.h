#pragma once

#include "engine/audio/SoundController.h"

namespace bb {

// Notes every sound that starts while it lives.
class HeardSounds : public Tracked {
public:
    HeardSounds() {
        SoundController::OnPlay.Add(
            this, [this](SoundController& sound) { _played.emplace_back(sound.Source().Clip->AssetName(), &sound); });
    }

    // Both go by a part of the clip's name.
    int Count(std::string_view clip) const {
        return static_cast<int>(std::count_if(_played.begin(), _played.end(), [&](const auto& each) {
            return each.first.find(clip) != std::string::npos;
        }));
    }

    Ref<SoundController> Last(std::string_view clip) const {
        const auto found = std::find_if(_played.rbegin(), _played.rend(),
                                        [&](const auto& each) { return each.first.find(clip) != std::string::npos; });
        return found == _played.rend() ? nullptr : found->second;
    }

private:
    std::vector<std::pair<std::string, Ref<SoundController>>> _played;
};

} // namespace bb
