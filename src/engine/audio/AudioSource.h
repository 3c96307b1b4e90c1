#pragma once

#include <memory>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Component.h"

namespace bb {

class Voice;
struct VoiceSettings;

// How a positional sound fades and widens with its distance from the listener.
struct AudioRolloff {
    enum class Mode { Linear, Logarithmic, Custom };

    static void Describe(Type<AudioRolloff>& type);

    float GainAt(float distance) const;

    Mode Kind = Mode::Linear;
    float MinDistance = 10;
    float MaxDistance = 40;
    // Both run over the distance as a share of MaxDistance. A spread of 1 fills both speakers wherever the sound is.
    Curve Custom;
    Curve Spread;
};

// Plays one clip. Whether and where it is playing follows real time, with or without a sound card.
class AudioSource final : public Component {
public:
    static void Describe(Type<AudioSource>& type);
    // The frame step.
    static void UpdateAll();
    // False on a screen, whose places are pixels: a sound there is heard flat.
    static bool IsInWorld(const Object& place);

    // From the start. Does nothing while it is disabled.
    void Play();
    void PlayFrom(float seconds);
    void Stop();
    bool IsPlaying() const { return _playing != nullptr; }
    // Seconds into the clip.
    float PlayPosition() const { return _position; }

    // Changing it ends what is playing.
    Ref<AudioClip> Clip;
    float Volume = 1;
    float Pitch = 1;
    bool Loop = false;
    // 0 is flat, 1 positional.
    float SpatialBlend = 0;
    // The mixer has no effects, so this changes nothing that is heard.
    bool BypassEffects = false;
    AudioRolloff Rolloff;
    Ref<AudioMixerGroup> Output;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Advance();
    VoiceSettings Settings() const;

    static inline std::vector<Ref<AudioSource>> _sounding;

    bool _playOnEnable = false;
    Ref<AudioClip> _playing;
    std::weak_ptr<Voice> _voice;
    float _position = 0;
    bool _fresh = false;
};

} // namespace bb
