#pragma once

#include "character/Actor/ActorEffectsSettings.h"
#include "engine/scene/Component.h"

namespace bb {

class ActorController;
class ActorStateStruct;
class SkeletonAnimation;
class SoundController;

// Shows and sounds the character's states, and knows how it lost. While it is disabled, others may drive the skeleton.
class ActorEffects final : public Component {
public:
    static void Describe(Type<ActorEffects>& type);

    // How, by what, and at which x.
    static inline Event<ActorLoseInfo*, const std::string&, float> OnActorKilled;

    void Kill(ActorLoseInfo* loseInfo, const std::string& killer, float position);
    void ChangeDefaultDeadState(ActorLoseInfo* info) { _loseInfo = info; }
    ActorLoseInfo* CurrentLoseInfo() const;

    bool ShouldStopEndAudio() const { return !_lastAudio || !_lastAudio->ImportantAudioEnd; }
    Ref<SoundController> PlayAudio(SoundGroup* sound);

    ActorEffectsSettings* Settings() const { return _settings; }
    // Answers on a template too.
    SkeletonAnimation* Skeleton() const;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnActorStateChanged(ActorController& controller, ActorState state);
    void EndState();
    void StartState();
    ActorStateStruct* CurrentRecord() const;
    const ActorEffectsSettings::AudioStruct* ExtraAudio() const;
    bool ShouldSkipStateAudio();

    Ref<ActorEffectsSettings> _settings;
    Ref<ActorController> _controller;
    DesignerEvent _onSpeedUpMaxOn;
    DesignerEvent _onSpeedUpMaxOff;
    // The least time between the sounds of state records.
    float _audioCooldown = 1;

    Ref<SkeletonAnimation> _skeleton;
    ActorState _actorState = ActorState::Idle;
    // The key of the record being shown.
    std::optional<ActorState> _state;
    Ref<ActorLoseInfo> _loseInfo;
    Ref<SoundController> _soundStart;
    Ref<SoundController> _soundEnd;
    std::optional<ActorEffectsSettings::AudioStruct> _lastAudio;
    double _lastAudioPlay = 0;
};

} // namespace bb
