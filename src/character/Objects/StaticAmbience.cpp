/*
 * Plays a looping clip as ambience through state that all instances share: one current player and
 * a map of channels keyed by clip. Default mode and auto play replace the current player; the
 * channel modes leave it alone and work on the map. Auto play acts on enabling and makes the
 * trigger do nothing.
 */
#include "character/Objects/StaticAmbience.h"

#include "foundation/Audio/AudioManagerForSoundGroups.h"

namespace bb {
namespace {

constexpr float FADE_SECONDS = 5;

void StopAtOnce(AudioProperty& sound) {
    // Play gave the sound a five second fade, which has to be cleared before the stop.
    sound.FadeInOut = {};
    sound.Stop();
}

} // namespace

void StaticAmbience::Describe(Type<StaticAmbience>& type) {
    type.Base<ObstacleBase>()
        .Field("_clip", &StaticAmbience::_clip, Required)
        .Field("_volume", &StaticAmbience::_volume)
        .Field("_autoPlay", &StaticAmbience::_autoPlay)
        .Field("_playMode", &StaticAmbience::_playMode);
}

void StaticAmbience::OnEnable() {
    if (_autoPlay) {
        ChangeAmbient();
    }
}

void StaticAmbience::OnDisable() {
    // The current player is shared, so another zone may have replaced it; it is stopped only if it
    // still has this clip.
    if (_currentPlayer.Clip == _clip) {
        StopAtOnce(_currentPlayer);
    }
    if (const auto channel = _channelPlayers.find(_clip); channel != _channelPlayers.end()) {
        StopAtOnce(channel->second);
    }
}

void StaticAmbience::OnTriggerEnter(Collider& other) {
    if (_autoPlay || !CheckForActor(other)) {
        return;
    }
    if (_playMode == PlayMode::Default) {
        ChangeAmbient();
        return;
    }
    // Taking the entry out serves both channel modes. ChannelStart needs it gone too, because
    // emplace would keep an existing entry under the same clip.
    if (const auto channel = _channelPlayers.extract(_clip)) {
        channel.mapped().Stop();
    }
    if (_playMode == PlayMode::ChannelStart) {
        _channelPlayers.emplace(_clip, Play());
    }
}

AudioProperty StaticAmbience::Play() const {
    AudioProperty sound(_clip);
    sound.FadeInOut = Vec2(FADE_SECONDS);
    sound.VolumeRange = Vec2(_volume);
    sound.Loop = true;
    sound.Is3D = false;
    AudioManagerForSoundGroups::PlayAmbientSound(sound);
    return sound;
}

void StaticAmbience::ChangeAmbient() const {
    _currentPlayer.Stop();
    _currentPlayer = Play();
}

} // namespace bb
