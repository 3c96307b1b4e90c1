#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/animation/skeleton/AnimationRef.h"
#include "engine/animation/skeleton/Pose.h"
#include "engine/core/Event.h"

namespace bb {

struct Rig;

// One playing of an animation on a track.
struct TrackEntry {
    // Empty for the empty animation.
    std::string AnimationName() const { return AnimationRef(Clip).Name(); }

    int Track = 0;
    std::shared_ptr<const Animation> Clip;
    bool Loop = false;
    // Seconds since it began, not wrapped by looping.
    double Time = 0;
    float MixDuration = 0;
    // What it is still blending in from.
    std::shared_ptr<TrackEntry> Previous;
};

// What a skeleton is playing. It keeps time and raises events; a pose is worked out only when one is asked for.
// Higher tracks overwrite what lower ones key. Listeners may set animations.
class AnimationState {
public:
    // Empties every track. The listeners and the time scale stay. The rig must outlive its use here.
    void Reset(const Rig* rig);

    // An empty reference does nothing; an unknown name is logged.
    void SetAnimation(int track, const AnimationRef& animation, bool loop);
    void SetAnimation(int track, std::string_view name, bool loop);
    // Fades the track out to whatever lies beneath it.
    void SetEmptyAnimation(int track, float mixDuration);
    const TrackEntry* Current(int track) const;
    // The name of the track's animation, or empty.
    std::string CurrentName(int track = 0) const;

    void Advance(float seconds);
    Pose CurrentPose() const;

    float TimeScale = 1;
    // Where the ambient animation stands, in seconds.
    double AmbientTime = 0;
    Event<const TrackEntry&> OnStart;
    // At the end of an animation, and of each round of a looping one; not for one that was replaced.
    Event<const TrackEntry&> OnComplete;
    Event<const TrackEntry&, const std::string&> OnEvent;

private:
    void Begin(int track, std::shared_ptr<const Animation> clip, bool loop, float mixDuration);
    void RaiseEvents(const TrackEntry& entry, double since);

    const Rig* _rig = nullptr;
    std::map<int, std::shared_ptr<TrackEntry>> _tracks;
};

} // namespace bb
