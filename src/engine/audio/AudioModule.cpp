#include "engine/audio/AudioModule.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundGroup.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Runtime.h"

namespace bb {

void RegisterAudioTypes(TypeRegistry& types) {
    types.Add<AudioClip>().Add<AudioMixer>().Add<AudioListener>().Add<AudioSource>().Add<SoundGroup>();
}

void StartAudio(Runtime& runtime) {
    FrameLoop::Add(Phase::Audio, "Update sounds", &AudioSource::UpdateAll);
    // No frames run during a pause, so a looping sound would drone on.
    runtime.OnPause.Add(&AudioDevice::SetPaused);
    runtime.AtShutdown(&AudioDevice::Close);
}

} // namespace bb
