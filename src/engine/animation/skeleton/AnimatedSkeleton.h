#pragma once

#include "engine/animation/skeleton/AnimationState.h"
#include "engine/animation/skeleton/SkeletonData.h"

namespace bb {

class DrawList;

// What the world's skeletons and the UI's have in common: the data, the skin worn and the animations playing.
// It sets itself up on first use, so it can be dressed and animated while its object is inactive.
class AnimatedSkeleton {
public:
    // Moves every enabled skeleton on by a frame.
    static void AdvanceAll();

    virtual ~AnimatedSkeleton() = default;

    SkeletonData* GetData() const { return _data; }
    // Starts afresh with this data: in the named skin, playing the starting animation. Listeners stay.
    void Initialize(SkeletonData* data, const std::string& skinName);
    // The same, in the starting skin.
    void Initialize(SkeletonData* data) { Initialize(data, _startingSkin); }
    // Takes data that differs from its own only in the pictures, as an atlas copy does, and plays on as it was. A skin
    // of the copy's that has the worn skin's name takes its place.
    void UsePicturesOf(SkeletonData& copy);

    AnimationState& State();
    // Moves the animations on by this much, as a frame does.
    void Update(float seconds) { State().Advance(seconds); }
    // These play on track 0.
    void Play(const std::string& name) { State().SetAnimation(0, name, false); }
    void PlayLooped(const std::string& name) { State().SetAnimation(0, name, true); }
    // Plays it, looping or not as the starting animation does, unless it is playing already.
    void SetAnimationName(const std::string& name);

    // An empty name leaves only the default skin; an unknown one is logged.
    void SetSkin(const std::string& name);
    void SetSkin(Skin skin);
    const Skin& WornSkin() const { return _skin; }
    const std::string& StartingSkin() const { return _startingSkin; }
    // The picture that a slot shows now, if any.
    Sprite* PictureIn(std::string_view slot);

    // One unit of the list's coordinates is one art unit.
    void DrawPose(DrawList& list, Color tint);

protected:
    template <class T>
    static void DescribeSkeleton(Type<T>& type) {
        type.Field("Skeleton", &AnimatedSkeleton::_data, Required)
            .Field("Skin", &AnimatedSkeleton::_startingSkin)
            .Field("Animation", &AnimatedSkeleton::_startingAnimation)
            .Field("Loop", &AnimatedSkeleton::_loop)
            .Field("TimeScale", &AnimatedSkeleton::_startingTimeScale)
            .Action("Play", &AnimatedSkeleton::Play)
            .Action("PlayLooped", &AnimatedSkeleton::PlayLooped);
    }

    void CheckNames(ContentCheck& check) const;
    // Call when enabled. From then on AdvanceFrame is called once a frame for as long as the component is enabled.
    void StartAdvancing();
    virtual void AdvanceFrame() = 0;

private:
    void SetUpOnce();
    Sprite* PictureFor(int slot, std::string_view attachment) const;

    Ref<SkeletonData> _data;
    std::string _startingSkin;
    std::string _startingAnimation;
    bool _loop = true;
    float _startingTimeScale = 1;

    AnimationState _state;
    Skin _skin;
    bool _isSetUp = false;
    bool _isAdvancing = false;
};

} // namespace bb
