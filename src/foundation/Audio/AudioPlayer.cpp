/*
 * Measures and fades one playing sound, with each fade a tween keyed to the audio source so that
 * it can be found and killed later.
 */
#include "foundation/Audio/AudioPlayer.h"

#include "engine/animation/Tweens.h"

namespace bb {

float AudioPlayer::Length() const {
    const AudioSource& source = Source();
    return source.Clip && std::abs(source.Pitch) > 1e-6f ? source.Clip->Length / source.Pitch : 0;
}

Tween AudioPlayer::Fade(float volume, float seconds) const {
    return Tweens::To(&Source(), &AudioSource::Volume, volume, seconds);
}

void AudioPlayer::KillFades() const {
    Tweens::Kill(&Source());
}

} // namespace bb
