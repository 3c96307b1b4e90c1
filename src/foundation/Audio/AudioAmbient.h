#pragma once

#include "foundation/Audio/AudioPlayer.h"

namespace bb {

inline namespace Quorvane {
inline namespace Audio {

// A sound that loops at a place.
class AudioAmbient final : public Component {
public:
    static void Describe(Type<AudioAmbient>& type);

    void PlayAmbient();
    void StopAmbient(bool destroy);

private:
    void OnFirstFrame() override;
    void OnDestroy() override;
    void Stop(bool destroy);

    Ref<AudioClip> _clip;
    float _range = 20;
    bool _autoPlay = true;
    bool _fadeIn = false;
    bool _fadeOut = false;
    float _fadeDuration = 4;
    Ref<AudioPlayer> _player;
};

} // namespace Audio
} // namespace Quorvane

} // namespace bb
