#pragma once

#include "character/Actor/ActorLoseInfo.h"

namespace bb {

class SoundGroup;

// What all characters' presentation shares: sounds that every state change plays, and the ways of losing.
class ActorEffectsSettings final : public Asset {
public:
    struct AudioStruct {
        static void Describe(Type<AudioStruct>& type);

        Ref<SoundGroup> AudioStart;
        Ref<SoundGroup> AudioEnd;
        // The end sound is not cut short by the next state.
        bool ImportantAudioEnd = false;
    };

    static void Describe(Type<ActorEffectsSettings>& type);

    std::map<ActorState, AudioStruct> AudioStructs;
    Ref<ActorLoseInfo> DefaultLoseInfo;
    std::vector<Ref<ActorLoseInfo>> LoseInfos;
    // Hazards do not kill.
    bool Invulnerability = false;
};

} // namespace bb
