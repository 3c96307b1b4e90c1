/*
 * Turns the controller's state changes into animation and sound. Each change ends the old state
 * and then starts the new one, and both halves draw on two sources: the character's own record,
 * looked up by _state, and the shared extra audio, looked up by _actorState. After a change these
 * keys can differ only on a loss, when the lose info chooses the record. The listeners live from
 * OnEnable to OnDisable, which also silences what is still playing.
 */
#include "character/Actor/ActorEffects.h"

#include "character/Actor/ActorController.h"
#include "character/Actor/ActorInfo.h"
#include "engine/animation/skeleton/SkeletonAnimation.h"
#include "foundation/Audio/AudioManagerForSoundGroups.h"
#include "foundation/Utils/FancyLogger.h"
#include "levels/Level/LevelInfo.h"
#include "levels/Level/LevelManager.h"

namespace bb {
namespace {

void StopSound(SoundController* sound) {
    if (sound) {
        sound->Stop();
    }
}

} // namespace

void ActorEffects::Describe(Type<ActorEffects>& type) {
    type.Field("_settings", &ActorEffects::_settings, Required)
        .Field("_controller", &ActorEffects::_controller, Required)
        .Field("_onSpeedUpMaxOn", &ActorEffects::_onSpeedUpMaxOn)
        .Field("_onSpeedUpMaxOff", &ActorEffects::_onSpeedUpMaxOff)
        .Field("_audioCooldown", &ActorEffects::_audioCooldown)
        .Action("ChangeDefaultDeadState", &ActorEffects::ChangeDefaultDeadState)
        .Action("PlayAudio", &ActorEffects::PlayAudio);
}

void ActorEffects::Kill(ActorLoseInfo* loseInfo, const std::string& killer, float position) {
    const LevelInfo* level = LevelManager::CurrentLevel();
    FancyLogger::LogActorsMobsBots(fmt::format("<<{0}>> was killed by <<{1}>> at <<{2}>> in <<{3}>>",
                                               _controller->Info ? _controller->Info->Name : "", killer, position,
                                               level ? level->AssetName() : ""));
    // Stored before the listeners and the controller's Kill run, so a Lose state that follows
    // finds the right way of losing.
    _loseInfo = loseInfo;
    OnActorKilled(loseInfo, killer, position);
    _controller->Kill();
}

ActorLoseInfo* ActorEffects::CurrentLoseInfo() const {
    // The stored way of losing wins over the default, and the answer is null when there is
    // neither.
    return _loseInfo || !_settings ? _loseInfo : _settings->DefaultLoseInfo;
}

Ref<SoundController> ActorEffects::PlayAudio(SoundGroup* sound) {
    return AudioManagerForSoundGroups::PlaySoundGroupDataFX(sound, &GetObject());
}

SkeletonAnimation* ActorEffects::Skeleton() const {
    // Until OnWake has filled the cache, each call searches the children, inactive ones included.
    return _skeleton ? _skeleton.Get() : GetObject().GetInChildren<SkeletonAnimation>(Include::Inactive);
}

void ActorEffects::OnWake() {
    _skeleton = Skeleton();
}

void ActorEffects::OnEnable() {
    _controller->OnActorStateChanged.Add(this, &ActorEffects::OnActorStateChanged);
    _controller->Properties.OnSpeedUpMaxOn.Add(this, [this] { _onSpeedUpMaxOn(); });
    _controller->Properties.OnSpeedUpMaxOff.Add(this, [this] { _onSpeedUpMaxOff(); });
}

void ActorEffects::OnDisable() {
    if (_controller) {
        _controller->OnActorStateChanged.Remove(this);
        _controller->Properties.OnSpeedUpMaxOn.Remove(this);
        _controller->Properties.OnSpeedUpMaxOff.Remove(this);
    }
    StopSound(_soundStart);
    StopSound(_soundEnd);
    if (const ActorStateStruct* record = CurrentRecord()) {
        record->StopAll();
    }
}

void ActorEffects::OnActorStateChanged(ActorController& controller, ActorState state) {
    if (!IsEnabled() || controller.IsFinished()) {
        return;
    }
    // The old state must end before the keys change, because CurrentRecord and ExtraAudio read
    // them.
    EndState();
    _actorState = state;
    const ActorLoseInfo* loseInfo = CurrentLoseInfo();
    // On Lose with a lose info whose state is Dead, the record shown is that of Dead, while the
    // extra audio is still that of Lose.
    _state = state == ActorState::Lose && loseInfo ? loseInfo->ActorState : state;
    StartState();
}

void ActorEffects::EndState() {
    if (ActorStateStruct* record = CurrentRecord()) {
        // The cooldown is asked only when there is a sound to play, because a permission from
        // ShouldSkipStateAudio starts it anew.
        if (record->AudioEnd) {
            record->SkipAudio = ShouldSkipStateAudio();
        }
        record->PlayAtEnd(&GetObject());
    }
    if (const auto* extra = ExtraAudio()) {
        StopSound(_soundStart);
        if (extra->AudioEnd) {
            _soundEnd = PlayAudio(extra->AudioEnd);
        }
        _lastAudio = *extra;
    }
}

void ActorEffects::StartState() {
    if (ActorStateStruct* record = CurrentRecord()) {
        if (record->AudioStart) {
            record->SkipAudio = ShouldSkipStateAudio();
        }
        record->PlayAtStart(_skeleton.Get(), &GetObject());
    }
    if (const auto* extra = ExtraAudio()) {
        // At this point _lastAudio does not yet hold the new state's entry. It is the one EndState
        // stored, or an older one if the state just left has no extra audio, and it decides
        // whether the end sound may play on.
        if (ShouldStopEndAudio()) {
            StopSound(_soundEnd);
        }
        if (extra->AudioStart) {
            _soundStart = PlayAudio(extra->AudioStart);
        }
        _lastAudio = *extra;
    }
}

// Null until the first state change, as _state is still empty then. The record belongs to the
// character's info and is not a copy, so a SkipAudio written through this pointer stays there.
ActorStateStruct* ActorEffects::CurrentRecord() const {
    if (!_state || !_controller || !_controller->Info) {
        return nullptr;
    }
    auto& records = _controller->Info->StateStructs;
    const auto found = records.find(*_state);
    return found == records.end() ? nullptr : &found->second;
}

const ActorEffectsSettings::AudioStruct* ActorEffects::ExtraAudio() const {
    if (!_settings) {
        return nullptr;
    }
    const auto found = _settings->AudioStructs.find(_actorState);
    return found == _settings->AudioStructs.end() ? nullptr : &found->second;
}

// Sounds of the same frame all play, such as the end of one state and the start of the next.
bool ActorEffects::ShouldSkipStateAudio() {
    const double now = Time::Now();
    // With a cooldown of 1 and the last sound at 10.0, a sound at 10.4 is skipped, while one at
    // exactly 10.0 or at 11.0 plays. A skipped sound does not prolong the wait.
    if (now < _lastAudioPlay + _audioCooldown && now != _lastAudioPlay) {
        return true;
    }
    _lastAudioPlay = now;
    return false;
}

} // namespace bb
