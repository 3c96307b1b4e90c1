/*
 * Moves a timeline forward by the frame's time, firing the cues it passes and posing the tracks at
 * the time reached. Each update steps from cue to cue, so an action runs with the tracks posed at
 * its own moment, and only then goes on to the frame's end. Play, Pause, Resume and Stop change
 * the state that the update checks before every cue.
 */
#include "engine/timeline/TimelineDirector.h"

#include "engine/scene/ContentCheck.h"

namespace bb {

void TimelineDirector::Describe(Type<TimelineDirector>& type) {
    type.Field("Duration", &TimelineDirector::_duration, Required)
        .Field("PlayOnWake", &TimelineDirector::_playOnWake)
        .Field("Loop", &TimelineDirector::_loop)
        .Field("Tracks", &TimelineDirector::_tracks)
        .Field("Cues", &TimelineDirector::_cues)
        .Field("OnPaused", &TimelineDirector::OnPaused)
        .Field("OnStopped", &TimelineDirector::OnStopped)
        .Action("Play", &TimelineDirector::Play)
        .Action("Pause", &TimelineDirector::Pause)
        .Action("Resume", &TimelineDirector::Resume)
        .Action("Stop", &TimelineDirector::Stop);
}

void TimelineDirector::Check(ContentCheck& check) const {
    if (!std::ranges::is_sorted(_cues, {}, &TimelineCue::At) ||
        !std::ranges::all_of(_tracks, &TimelineTrack::IsInOrder)) {
        // Equal times count as in order. The update relies on this order, and so does the check
        // below, which looks at the last cue alone.
        check.Problem("a timeline's cues and keys must be in order of time");
    } else if (!_cues.empty() && _cues.back().At > _duration) {
        check.Problem("a cue lies past the end of its timeline");
    }
}

void TimelineDirector::Play() {
    _state = PlayState::Playing;
    _nextCue = 0;
    MoveTo(0);
}

void TimelineDirector::Pause() {
    if (_state == PlayState::Playing) {
        _state = PlayState::Paused;
        OnPaused();
    }
}

void TimelineDirector::Resume() {
    if (_state == PlayState::Paused) {
        _state = PlayState::Playing;
    }
}

void TimelineDirector::Stop() {
    if (_state != PlayState::Stopped) {
        // Set before the event, so a handler that calls Play is not undone afterwards.
        _state = PlayState::Stopped;
        OnStopped();
    }
}

void TimelineDirector::OnWake() {
    if (_playOnWake) {
        Play();
    }
}

void TimelineDirector::OnUpdate() {
    const float goal = _time + Time::Delta();
    // With 1.9 played of 2 and a step of 0.3, the goal is 2.2 but the end is 2, so a cue at 2
    // still fires.
    const float end = std::min(goal, _duration);
    // A cue's actions may stop, pause or unload the timeline.
    const auto isPlaying = [this] { return _state == PlayState::Playing && IsActiveAndEnabled(); };
    for (std::size_t index = _nextCue; index < _cues.size() && _cues[index].At <= end && isPlaying(); ++index) {
        // Counted as passed before its action runs, so that resuming after a pause does not fire
        // it again.
        const TimelineCue& cue = _cues[_nextCue++];
        MoveTo(cue.At);
        cue.Do();
        // The action called Play, which put _nextCue back to 0; going on would move the restarted
        // timeline to the old frame's end.
        if (_nextCue != index + 1) {
            return;
        }
        if (cue.Pause) {
            Pause();
        }
    }
    if (!isPlaying()) {
        return;
    }
    MoveTo(end);
    if (goal >= _duration && _loop) {
        // Cues of the new round wait for the next update, even those at 0.
        _nextCue = 0;
        MoveTo(Repeat(goal, _duration));
    } else if (goal >= _duration) {
        Stop();
    }
}

void TimelineDirector::MoveTo(float time) {
    _time = time;
    for (const TimelineTrack& track : _tracks) {
        track.Apply(time);
    }
}

} // namespace bb
