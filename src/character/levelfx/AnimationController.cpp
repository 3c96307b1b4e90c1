/*
 * Waits once, then plays the skeleton at startIndex; each completion switches that skeleton off,
 * advances the index and starts the next. The chain ends when the index leaves the list or meets
 * an empty entry, since only a completion moves it on.
 */
#include "character/levelfx/AnimationController.h"

namespace bb {
namespace {

constexpr float PAUSE_SECONDS = 5;
constexpr const char* ANIMATION_NAME = "animation";

} // namespace

void AnimationController::Describe(Type<AnimationController>& type) {
    type.Field("skeletonAnimations", &AnimationController::skeletonAnimations)
        .Field("startIndex", &AnimationController::startIndex);
}

void AnimationController::OnFirstFrame() {
    for (SkeletonAnimation* skeleton : skeletonAnimations) {
        if (skeleton) {
            skeleton->State().OnStart.Add(this, [] { Log::Info("animation started"); });
            skeleton->State().OnComplete.Add(this, &AnimationController::OnComplete);
        }
    }
    Start(Begin());
}

Routine AnimationController::Begin() {
    co_await Seconds(PAUSE_SECONDS);
    PlayCurrent(0);
}

void AnimationController::OnComplete() {
    Log::Info("animation completed");
    if (const SkeletonAnimation* skeleton = Current()) {
        skeleton->GetObject().SetActive(false);
    }
    ++startIndex;
    // The first skeleton plays on track 0 whatever startIndex is; later ones use their index as
    // the track.
    PlayCurrent(startIndex);
}

SkeletonAnimation* AnimationController::Current() const {
    // Compares the signed index with the unsigned size by value. With three skeletons, index 3,
    // reached after the last completion, gives null.
    const bool inList = startIndex >= 0 && std::cmp_less(startIndex, skeletonAnimations.size());
    return inList ? skeletonAnimations[startIndex].Get() : nullptr;
}

void AnimationController::PlayCurrent(int track) const {
    if (SkeletonAnimation* skeleton = Current()) {
        skeleton->State().SetAnimation(track, ANIMATION_NAME, false);
    }
}

} // namespace bb
