/*
 * Runs a full-screen ad from a built-in screen: Show instantiates it and awaits Run, which counts
 * down, lingers and destroys it. Close only sets a flag, which Run checks as it waits.
 */
#include "platform/ads/HouseAd.h"

#include "engine/content/Content.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"

namespace bb {

void HouseAd::Describe(Type<HouseAd>& type) {
    type.Field("_countdown", &HouseAd::_countdown, Required)
        .Field("_seconds", &HouseAd::_seconds)
        .Field("_linger", &HouseAd::_linger)
        .Field("_onWatched", &HouseAd::_onWatched)
        .Action("Close", &HouseAd::Close);
}

Task<bool> HouseAd::Show() {
    const Object* original = Content::LoadBuiltIn<Object>("HouseAdScreen");
    HouseAd* ad = original ? Instantiate(*original, &Scenes::Persistent().Top()).Get<HouseAd>() : nullptr;
    // A missing screen, or one without this component, answers false like an ad closed early.
    co_return ad&& co_await ad->Run();
}

Task<bool> HouseAd::Run() {
    const double end = Time::RealNow() + _seconds;
    while (!_closed && Time::RealNow() < end) {
        // Rounding up makes three seconds read 3, 2, 1 and not reach 0 while time is left.
        _countdown->SetText(std::to_string(CeilToInt(end - Time::RealNow())));
        co_await NextFrame();
    }
    // Settled before the linger, so closing during that extra second still counts as watched.
    const bool watched = !_closed;
    if (watched) {
        _onWatched();
        co_await Until([&] { return _closed || Time::RealNow() >= end + _linger; });
    }
    GetObject().Destroy();
    co_return watched;
}

} // namespace bb
