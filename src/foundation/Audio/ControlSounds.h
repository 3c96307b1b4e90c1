#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace bb {

inline namespace Quorvane {
inline namespace Audio {

// Gives the control on its object a click: its own clip, or else the audio manager's.
class AudioControl : public Component {
public:
    static void Describe(Type<AudioControl>& type) { type.Field("customClip", &AudioControl::_customClip); }

protected:
    void Play();

private:
    Ref<AudioClip> _customClip;
};

class AudioButton final : public AudioControl {
private:
    void OnWake() override;
};

class AudioToggle final : public AudioControl {
private:
    void OnWake() override;
};

} // namespace Audio
} // namespace Quorvane

} // namespace bb
