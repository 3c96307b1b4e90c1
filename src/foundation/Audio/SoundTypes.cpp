#include "foundation/Audio/SoundTypes.h"

#include "engine/core/TypeRegistry.h"
#include "foundation/Audio/AudioManagerForSoundGroups.h"
#include "foundation/Audio/AudioPlayer.h"
#include "foundation/Audio/AudioStarters.h"

namespace bb {

void RegisterSoundTypes(TypeRegistry& types) {
    types.Add<AudioManagerForSoundGroups>();
    types.Add<AudioPlayer>();
    types.Add<AudioMusic>();
    types.Add<MusicPlayer>();
    types.Add<AudioOnEnabled>();
    types.Add<AudioSoundGroupAgent>();
}

} // namespace bb
