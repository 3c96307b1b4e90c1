/*
 * Adds the audio components and the material asset to the type registry in a single call. The
 * shared bases AudioControl and AudioImpact are not added themselves, only the final classes built
 * on them.
 */
#include "foundation/Audio/SoundTypes.h"

#include "engine/core/TypeRegistry.h"
#include "foundation/Audio/AudioAgent.h"
#include "foundation/Audio/AudioAmbient.h"
#include "foundation/Audio/AudioManagerForSoundGroups.h"
#include "foundation/Audio/AudioPlayer.h"
#include "foundation/Audio/AudioStarters.h"
#include "foundation/Audio/ControlSounds.h"
#include "foundation/Audio/ImpactSounds.h"

namespace bb {

void RegisterSoundTypes(TypeRegistry& types) {
    types.Add<AudioManagerForSoundGroups>();
    types.Add<AudioPlayer>();
    types.Add<AudioMusic>();
    types.Add<MusicPlayer>();
    types.Add<AudioOnEnabled>();
    types.Add<AudioSoundGroupAgent>();
    types.Add<AudioAgent>();
    types.Add<AudioAmbient>();
    // These two declare no Describe of their own and inherit the one in AudioControl, which names
    // the custom clip.
    types.Add<AudioButton>();
    types.Add<AudioToggle>();
    types.Add<AudioMaterial>();
    types.Add<AudioEntity>();
    types.Add<AudioSurface>();
}

} // namespace bb
