/*
 * Plays a short back-and-forth motion on a list's content until a possession records that the
 * player knows the list moves. _rest ties the methods together: it holds the resting position
 * while the motion runs and is empty otherwise, so each way of ending the motion must clear it.
 */
#include "levels/tutorial/HelpFirstTimeInViewContentScroll.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "foundation/Possession/PossessionManager.h"
#include "levels/tutorial/HelpInfo.h"

namespace bb {

namespace {

// There to the end and back.
constexpr int PASSES = 2;

} // namespace

void HelpFirstTimeInViewContentScroll::Describe(Type<HelpFirstTimeInViewContentScroll>& type) {
    type.Field("_firstTimeInfo", &HelpFirstTimeInViewContentScroll::_firstTimeInfo, Required)
        .Field("_start", &HelpFirstTimeInViewContentScroll::_start)
        .Field("_end", &HelpFirstTimeInViewContentScroll::_end)
        .Field("_duration", &HelpFirstTimeInViewContentScroll::_duration)
        .Field("_ease", &HelpFirstTimeInViewContentScroll::_ease)
        .Field("_rt", &HelpFirstTimeInViewContentScroll::_rt, Required)
        .Action("Init", &HelpFirstTimeInViewContentScroll::Init);
}

void HelpFirstTimeInViewContentScroll::Init() {
    if (!_rt || !PossessionManager::Instance || PossessionManager::Held(_firstTimeInfo) > 0) {
        return;
    }
    // Init can run again in mid-motion; without this the displaced position would be taken for the
    // resting one.
    StopMotion();
    _rest = _rt->AnchoredPosition();
    _rt->SetAnchoredPosition(*_rest + _start);
    // Both offsets count from the rest: with a rest of y 100, _start 20 and _end -60, the content
    // runs from 120 to 40 and back.
    _nudge = TweenAnchoredPosition(_rt, *_rest + _end, _duration).SetEase(_ease).Loops(PASSES, Loop::Yoyo).Unscaled();
}

// Whether it has run through or something else has taken the list over.
void HelpFirstTimeInViewContentScroll::OnUpdate() {
    if (_rest && !_nudge.IsActive()) {
        _rest.reset();
        Seen();
    }
}

void HelpFirstTimeInViewContentScroll::TakenInHand() {
    if (!_rt || !_rest) {
        return;
    }
    Tweens::Kill(&_rt->GetObject());
    _rest.reset();
    Seen();
}

void HelpFirstTimeInViewContentScroll::StopMotion() {
    if (!_rt || !_rest) {
        return;
    }
    Tweens::Kill(&_rt->GetObject());
    // Emptying _rest keeps OnUpdate from taking the killed tween for a finished one, so the hint
    // is not recorded here and the next enabling can nudge again.
    _rt->SetAnchoredPosition(*std::exchange(_rest, std::nullopt));
}

void HelpFirstTimeInViewContentScroll::Seen() const {
    if (PossessionManager::Instance && PossessionManager::Held(_firstTimeInfo) == 0) {
        PossessionManager::Instance->AddPossession(_firstTimeInfo);
    }
}

} // namespace bb
