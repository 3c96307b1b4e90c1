#pragma once

#include "engine/animation/Tween.h"
#include "engine/audio/AudioSource.h"

namespace bb {

inline namespace Quorvane {
inline namespace Audio {

// The object on which one of the audio manager's sounds plays.
class AudioPlayer final : public Component {
public:
    AudioSource& Source() const { return GetObject().GetOrAdd<AudioSource>(); }
    void Play() const { Source().Play(); }
    void Stop() const { Source().Stop(); }
    void Kill() const { GetObject().Destroy(); }
    // How long its clip takes at its pitch.
    float Length() const;

    // The fades belong to the source, and end with it.
    Tween Fade(float volume, float seconds) const;
    void KillFades() const;
};

} // namespace Audio
} // namespace Quorvane

} // namespace bb
