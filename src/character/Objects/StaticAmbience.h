#pragma once

#include <map>

#include "character/Objects/ObstacleBase.h"
#include "foundation/Audio/AudioProperty.h"

namespace bb {

// Fades the level's background sound over to its clip, or starts or stops that clip beside it.
class StaticAmbience final : public ObstacleBase {
public:
    enum class PlayMode { Default, ChannelStart, ChannelStop };

    static void Describe(Type<StaticAmbience>& type);

    bool IsTrigger() const override { return true; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    AudioProperty Play() const;
    void ChangeAmbient() const;

    static inline AudioProperty _currentPlayer;
    static inline std::map<Ref<AudioClip>, AudioProperty> _channelPlayers;

    Ref<AudioClip> _clip;
    float _volume = 1;
    // Plays when enabled instead of when entered.
    bool _autoPlay = false;
    PlayMode _playMode = PlayMode::Default;
};

} // namespace bb
