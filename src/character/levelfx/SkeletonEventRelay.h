#pragma once

#include "engine/animation/skeleton/SkeletonAnimation.h"

namespace bb {

class SkeletonGraphic;

// Passes the named events of a skeleton's animations on to designer events.
class SkeletonEventRelay : public Component {
public:
    struct EventStruct {
        static void Describe(Type<EventStruct>& type);

        // In any case; an empty one matches every event.
        std::string Name;
        DesignerEvent Event;
    };

    static void Describe(Type<SkeletonEventRelay>& type);

protected:
    // None when the skeleton is missing.
    virtual AnimationState* State() const = 0;
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnEvent(const TrackEntry& entry, const std::string& eventName);

private:
    void Report(std::string_view what, std::string_view ending = "</b>") const;

    std::vector<EventStruct> _events;
};

// The relay of a skeleton in the world.
class SkeletonEventRelayForAnimation final : public SkeletonEventRelay {
public:
    static void Describe(Type<SkeletonEventRelayForAnimation>& type);

private:
    AnimationState* State() const override;

    Ref<SkeletonAnimation> _skeletonAnimation;
};

// The relay of a skeleton on a screen.
class SkeletonEventRelayForGraphic final : public SkeletonEventRelay {
public:
    static void Describe(Type<SkeletonEventRelayForGraphic>& type);

private:
    AnimationState* State() const override;

    Ref<SkeletonGraphic> _skeletonGraphic;
};

} // namespace bb
