/*
 * Declares the phase that shows newly found tokens, with a set of animations and sounds for each
 * biome. The configured containers are only read; the one in use is copied to _container when the
 * phase is shown.
 */
#pragma once

#include <vector>

#include "engine/animation/skeleton/AnimationRef.h"
#include "screens/results/Toss.h"
#include "screens/results/ViewWinPhase.h"

namespace bb {

class BiomeInfo;
class Image;
class SkeletonGraphic;
class SoundGroup;
class Text;

// Throws the tokens first found in this run into the biome's container, counting towards its boss.
class ViewWinPhaseToken final : public ViewWinPhase {
public:
    // Fill plays for each arriving token, Filled once the count reaches the maximum, and then Full
    // loops in place of Idle.
    struct Container {
        static void Describe(Type<Container>& type);

        Ref<BiomeInfo> Biome;
        Ref<SkeletonGraphic> Graphic;
        AnimationRef Idle;
        AnimationRef Fill;
        AnimationRef Filled;
        AnimationRef Full;
        Ref<SoundGroup> TokenArrive;
        Ref<SoundGroup> TokenDone;
    };

    static void Describe(Type<ViewWinPhaseToken>& type);

    bool ShouldShow() override;
    bool Show() override;

private:
    void OnWake() override;
    void OnDisable() override;
    void Begin() override;
    std::string CollectedThisRun() const;
    void ChooseContainer(const BiomeInfo& biome);
    void Animate(const AnimationRef& animation, bool loop) const;
    void WriteCounter() const;
    void Arrive();
    Routine AfterArrival(int count);

    Ref<Text> _counter;
    Ref<Object> _target;
    // One for each letter, from A.
    std::vector<Ref<Image>> _tokens;
    float _spacingOut = 0.4f;
    float _duration = 0.6f;
    Ease _easeHorizontal = Ease::Linear;
    Curve _easeVertical = Curve::Linear();
    Ref<SoundGroup> _woosh;
    std::vector<Container> _containers;

    // Stays empty when no entry matches the biome.
    Container _container;
    int _countMaximum = 0;
    int _countCurrent = 0;
    // The upper-case letters the save held when the level started; whatever is not in here is new.
    std::string _savedTokens;
    // Same indices as _tokens, recorded on waking before any throw moves them.
    std::vector<Vec2> _homes;
    // Kept so that a further arrival can stop the ending begun by the one before.
    RoutineHandle _afterArrival;
};

} // namespace bb
