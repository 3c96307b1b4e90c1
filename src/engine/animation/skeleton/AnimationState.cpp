/*
 * Keeps one entry for a track and turns the entries into a pose. Begin puts in a new entry that
 * holds the one it blends from, Advance moves the times on and tells listeners of events and
 * completion, and CurrentPose builds the pose afresh without changing the state. Listeners may
 * replace entries while Begin or Advance is at work, so both hold their entry by a shared pointer.
 */
#include "engine/animation/skeleton/AnimationState.h"

#include "engine/animation/skeleton/Rig.h"
#include "engine/core/Log.h"

namespace bb {
namespace {

// Animations set in quick succession blend through each other; older ones than this are let go.
constexpr int LONGEST_MIX_CHAIN = 4;

// Time runs on in the entries being blended out too. The current entry counts as the first of the
// chain, and whatever lies behind the fourth is dropped.
void AdvanceEntry(TrackEntry& entry, double seconds, int depth = 1) {
    entry.Time += seconds;
    if (entry.Time >= entry.MixDuration || depth == LONGEST_MIX_CHAIN) {
        entry.Previous = nullptr;
    }
    if (entry.Previous) {
        AdvanceEntry(*entry.Previous, seconds, depth + 1);
    }
}

void ApplyEntry(const TrackEntry& entry, Pose& pose) {
    std::optional<Pose> from;
    if (entry.Previous) {
        // Both sides of the blend start from the pose that the lower tracks left, so a value
        // without keys falls back to that.
        from = pose;
        ApplyEntry(*entry.Previous, *from);
    }
    if (entry.Clip) {
        entry.Clip->Apply(pose, static_cast<float>(entry.Time), entry.Loop);
    }
    if (from) {
        // At 0.05 seconds into a mix of 0.2 the progress is 0.25.
        pose.MixFrom(*from, InverseLerp(0, entry.MixDuration, static_cast<float>(entry.Time)));
    }
}

} // namespace

void AnimationState::Reset(const Rig* rig) {
    _rig = rig;
    _tracks.clear();
}

void AnimationState::SetAnimation(int track, const AnimationRef& animation, bool loop) {
    if (animation) {
        SetAnimation(track, animation.Name(), loop);
    }
}

void AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    const auto clip = _rig ? _rig->FindAnimation(name) : nullptr;
    if (!clip) {
        Log::Error("The skeleton has no animation \"{}\".", name);
        return;
    }
    Begin(track, clip, loop, clip->Mix);
}

void AnimationState::SetEmptyAnimation(int track, float mixDuration) {
    Begin(track, nullptr, false, mixDuration);
}

const TrackEntry* AnimationState::Current(int track) const {
    const auto found = _tracks.find(track);
    return found == _tracks.end() ? nullptr : found->second.get();
}

std::string AnimationState::CurrentName(int track) const {
    const TrackEntry* entry = Current(track);
    return entry ? entry->AnimationName() : "";
}

void AnimationState::Advance(float seconds) {
    const double step = seconds * TimeScale;
    // A TimeScale of 0 thus holds the pose still and raises no events.
    if (step <= 0) {
        return;
    }
    AmbientTime += step;
    // Listeners may change the tracks, so the next one is looked up afresh each time.
    for (auto next = _tracks.begin(); next != _tracks.end();) {
        const std::shared_ptr<TrackEntry> entry = next->second;
        const double since = entry->Time;
        AdvanceEntry(*entry, step);
        if (entry->Clip) {
            RaiseEvents(*entry, since);
        }
        next = _tracks.upper_bound(entry->Track);
    }
}

Pose AnimationState::CurrentPose() const {
    if (!_rig) {
        return {};
    }
    Pose pose = _rig->SetupPose();
    if (_rig->Ambient) {
        _rig->Ambient->Apply(pose, static_cast<float>(AmbientTime), true);
    }
    // The map goes by ascending track, so a higher track overwrites what it has keys for.
    for (const auto& [track, entry] : _tracks) {
        ApplyEntry(*entry, pose);
    }
    return pose;
}

void AnimationState::Begin(int track, std::shared_ptr<const Animation> clip, bool loop, float mixDuration) {
    std::shared_ptr<TrackEntry> previous = mixDuration > 0 ? _tracks[track] : nullptr;
    // One that had yet to start blending in has never been seen.
    if (previous && previous->Time == 0 && previous->Previous) {
        // With A playing, B and then C set with a mix in one frame, C blends from A.
        previous = previous->Previous;
    }
    const auto entry = std::make_shared<TrackEntry>(TrackEntry{track, std::move(clip), loop, 0, mixDuration, previous});
    // Stored before the listeners hear of it, so that they can already set another animation in
    // its place.
    _tracks[track] = entry;
    if (entry->Clip) {
        OnStart(*entry);
    }
}

void AnimationState::RaiseEvents(const TrackEntry& entry, double since) {
    const double duration = entry.Clip->Duration;
    const auto raiseForRound = [&](double start) {
        for (const auto& [fraction, name] : entry.Clip->Events.Keys) {
            const double moment = start + fraction * duration;
            // The range takes in the old time but not the new one, so a moment on the border of
            // two steps is raised once. A listener that changes the track ends the old entry's
            // events.
            if (Current(entry.Track) == &entry && since <= moment && moment < entry.Time) {
                OnEvent(entry, name);
            }
        }
    };
    const bool repeats = entry.Loop && duration > 0;
    // A round that ends exactly at `since` has not been completed yet.
    const double round = repeats ? std::max(std::ceil(since / duration) - 1, 0.0) : 0;
    // For a looping animation of 2 seconds and a step from 1.9 to 2.1, round is 0 and end is 2:
    // the rest of round 0 is raised, then the completion, then what the next round has before 2.1.
    const double end = (round + 1) * duration;
    raiseForRound(round * duration);
    if (Current(entry.Track) == &entry && since <= end && end < entry.Time) {
        OnComplete(entry);
        if (repeats) {
            raiseForRound(end);
        }
    }
}

} // namespace bb
