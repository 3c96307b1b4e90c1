/*
 * Tests how ad networks are installed, ranked and loaded, and how showing an ad affects time,
 * sound and rewards. Installers are declared by network name first, then InstallAsync runs them
 * and the clock is advanced until their ads have loaded; after that AdSystem hands out a loaded ad
 * of the wanted kind. Small fake installers and a failing ad stand for the ways a network can go
 * wrong. The other tests cover the cancel tokens, the main-thread queue, the retry timer, the
 * cooldown and the banner size.
 */
#include <functional>
#include <thread>

#include "engine/audio/AudioListener.h"
#include "engine/device/Device.h"
#include "engine/device/Screen.h"
#include "platform/ads/LocalAdMediation.h"
#include "screens/rewards/RewardedShow.h"
#include "services/AdsModule/AdNetworks.h"
#include "services/AdsModule/AdSystem.h"
#include "services/AdsModule/AppPlayingTokenSource.h"
#include "services/AdsModule/Dispatcher.h"
#include "services/AdsModule/Interstitials.h"
#include "services/AdsModule/LoadAdSystem.h"
#include "services/AdsModule/mediation/IronSourceAdSystemInstaller.h"
#include "services/AdsModule/mediation/IronSourceBannerAd.h"
#include "services/AdsModule/mock/MockAds.h"
#include "services/AdsModule/samples/AdsHelper.h"
#include "support/ScreenTest.h"

namespace bb {
namespace {

// An ad that never loads. It counts the requests it gets, and Throws switches it from reporting a
// failure to raising an error, so a test can compare the two waits.
class FussyAd final : public IRewardedAd {
public:
    Task<AdLoadState> RequestAsync(CancelToken) override {
        ++Requests;
        // Inside a coroutine the exception goes to the task's promise first, not straight to the
        // caller as from a plain function.
        if (Throws) {
            throw std::runtime_error("out of order");
        }
        co_return AdLoadState::FailedToLoad;
    }
    Task<bool> ShowAsync() override { co_return false; }

    int Requests = 0;
    bool Throws = false;
};

struct BrokenInstaller final : IInitializeAdSystem {
    Task<AdList> InitializeAsync(CancelToken) override {
        // Waiting a frame makes the failure come after the call has returned, so it has to be
        // caught through the task.
        co_await NextFrame();
        throw std::runtime_error("no such network");
    }
};

// Would deliver a working ad if it were run, so a rewarded ad turning up shows that ShouldUse was
// ignored.
struct UnwantedInstaller final : IInitializeAdSystem, IValidateAdSystem {
    Task<AdList> InitializeAsync(CancelToken) override { co_return AdList{std::make_shared<MockRewardedAd>(500)}; }
    bool ShouldUse() const override { return false; }
};

// Stays abstract because InitializeAsync is not overridden, so no object of it can be made.
struct UnfinishedInstaller : IInitializeAdSystem {};

struct NotAnInstaller {};

struct TestAdsInstaller final : IInitializeAdSystem {
    Task<AdList> InitializeAsync(CancelToken) override { co_return AdList{std::make_shared<MockRewardedAd>(500)}; }
};

class AdsTest : public ScreenTest {
protected:
    // Further networks have to be declared before this call, since it starts the installation. The
    // 2.5 s give the installers and the first ad requests time to finish.
    void Install() {
        AdSystemInitializerAttribute::Declare<IronSourceAdSystemInstaller>(AdNetworkNames::IronSource);
        AdSystem::InstallAsync();
        Advance(2.5);
    }

    // The cast to a reference throws std::bad_cast if another mediation is in use, so a wrong
    // set-up fails at once.
    static LocalAdMediation& Service() { return dynamic_cast<LocalAdMediation&>(AdMediation::Get()); }
    // Null while no rewarded ad is loaded, so tests dereference it only after Install.
    static IRewardedAd* Rewarded() { return AdSystem::Instance().TryGetLoaded<IRewardedAd>(); }
};

TEST_F(AdsTest, TheBestEnabledNetworkServesAndABrokenOneCostsNoOther) {
    AdSystemInitializerAttribute::Declare<BrokenInstaller>("kidoz");
    AdSystemInitializerAttribute::Declare<TestAdsInstaller>("mock");
    Install();
    EXPECT_EQ(AdSystem::Instance().InitState(), AdSystem::InitializeState::Initialized);
    EXPECT_EQ(Service().MetaData.at("is_child_directed"), "true");
    EXPECT_EQ(Logged("app-key"), 0);
    // The lower number wins: ironsource with 2 comes before mock with 3. In the second list
    // ironsource is missing, which takes it out of service although its ad was loaded.
    AdNetworks{{{3, "mock", true}, {2, "ironsource", true}}}.ApplyTo(AdSystem::Instance());
    EXPECT_EQ(Rewarded()->NetworkName, "ironsource");
    AdNetworks{{{3, "mock", true}}}.ApplyTo(AdSystem::Instance());
    EXPECT_EQ(Rewarded()->NetworkName, "mock");
}

TEST_F(AdsTest, WithoutAnInstallerNoKindOfAdIsEverFound) {
    AdSystem::InstallAsync();
    Frame();
    EXPECT_EQ(Logged("Could not find AdSystemInitializerAttribute"), 1);
    EXPECT_EQ(Logged("No valid ad systems!"), 0);
    EXPECT_EQ(AdSystem::Instance().InitState(), AdSystem::InitializeState::NoSdks);
    EXPECT_FALSE(Rewarded() || AdSystem::Instance().TryGetLoaded<IInterstitialAd>() ||
                 AdSystem::Instance().TryGetLoaded<IBannerAd>());
}

TEST_F(AdsTest, InstallersThatAllStandAsideAreToldApartFromNoneAtAll) {
    AdSystemInitializerAttribute::Declare<UnwantedInstaller>("kidoz");
    AdSystemInitializerAttribute::Declare<UnfinishedInstaller>("admob");
    AdSystemInitializerAttribute::Declare<NotAnInstaller>("huawei");
    AdSystem::InstallAsync();
    Frame();
    // Each unusable type gets its own message, and the one that declines gets none. As something
    // was declared, the summary must be the one about no valid systems.
    EXPECT_EQ(Logged("UnfinishedInstaller passed to AdSystemInitializerAttribute should not be abstract!"), 1);
    EXPECT_EQ(Logged("NotAnInstaller passed to AdSystemInitializerAttribute does not inherit IInitializeAdSystem"), 1);
    EXPECT_EQ(Logged("No valid ad systems!"), 1);
    EXPECT_EQ(Logged("Could not find AdSystemInitializerAttribute"), 0);
    EXPECT_EQ(AdSystem::Instance().InitState(), AdSystem::InitializeState::NoSdks);
    EXPECT_FALSE(Rewarded());
}

TEST_F(AdsTest, TokensEndWithTheAppAndASourceIsUsedUpByItsDisposal) {
    AppPlayingTokenSource source;
    const CancelToken token = source.Token();
    EXPECT_FALSE(token.IsCancelled());
    // Destroying this object stands for the end of the app. Both the token taken earlier and one
    // asked for afterwards must be cancelled, while a source made later starts afresh.
    Find("TrackAppRunning").Destroy();
    Frame();
    EXPECT_TRUE(token.IsCancelled() && source.Token().IsCancelled());

    AppPlayingTokenSource later;
    EXPECT_FALSE(later.Token().IsCancelled());
    later.Dispose();
    for (const auto& [use, text] : std::vector<std::pair<std::function<void()>, std::string>>{
             {[&] { later.Token(); }, "Cannot get token because object was already disposed!"},
             {[&] { later.Cancel(); }, "Cannot cancel because object was already disposed!"},
             {[&] { later.Dispose(); }, "Cannot dispose because object was already disposed!"}}) {
        try {
            use();
            // Reached only if the call did not throw; the text tells which of the three it was.
            ADD_FAILURE() << text;
        } catch (const std::logic_error& error) {
            EXPECT_EQ(error.what(), text);
        }
    }
}

TEST_F(AdsTest, AQueuedActionThatThrowsDoesNotStopTheNext) {
    Dispatcher::InitializeOnLoad();
    std::vector<int> ran;
    Dispatcher::RunOnMainThread([&] { ran.push_back(1); });
    Dispatcher::RunOnMainThread([] { throw std::runtime_error("callback broke"); });
    std::thread other([&] { Dispatcher::RunOnMainThread([&] { ran.push_back(3); }); });
    // Joining first fixes the queue order as 1, the throwing action, 3. Nothing may have run yet,
    // since even calls from the main thread wait for the next frame.
    other.join();
    EXPECT_TRUE(ran.empty());
    Frame();
    EXPECT_EQ(ran, (std::vector{1, 3}));
    EXPECT_EQ(Logged("callback broke"), 1);
}

TEST_F(AdsTest, ALoaderWaitsAMinuteAfterAFailureAndTwoAfterAnError) {
    FramesPerSecond = 10;
    // With game time stopped, the retries can only come if the loader counts real time.
    Time::SetScale(0);
    FussyAd ad;
    LoadAdSystem::Initialize(ad);
    // The first request fails at about 0 s, so the next is due at 60 s. That one throws at about
    // 60 s and moves the third to 180 s: there are still 2 at 179 s and 3 at 181 s.
    Advance(59);
    EXPECT_EQ(ad.Requests, 1);
    ad.Throws = true;
    Advance(120);
    EXPECT_EQ(ad.Requests, 2);
    Advance(2);
    EXPECT_EQ(ad.Requests, 3);
    // Clearing the timers makes the next request due at once instead of two minutes later. Without
    // a network even 200 s, longer than either wait, bring none.
    LoadAdSystem::ResetAdSystemsRetryTimerValues();
    Frame();
    EXPECT_EQ(ad.Requests, 4);
    Device::OverrideReachability(NetworkReachability::NotReachable);
    Advance(200);
    EXPECT_EQ(ad.Requests, 4);
}

TEST_F(AdsTest, ARewardThatCameTooLateDoesNotPayForTheNextAd) {
    Install();
    // This reward arrives while no ad is showing. If it were remembered, the ad closed early below
    // would pay out.
    Service().OnRewarded();
    const Task<bool> shown = Rewarded()->ShowAsync();
    Advance(0.5);
    // A second show during the first must fail by itself and leave the first one's task to finish
    // normally.
    EXPECT_TRUE(Rewarded()->ShowAsync().HasFailed());
    ASSERT_TRUE(Tap("CloseAd"));
    Advance(3.2);
    EXPECT_FALSE(shown.Result());
}

TEST_F(AdsTest, TimeAndSoundComeBackAfterOverlappingShowsWhoseTriggerIsGone) {
    Install();
    Load(R"([{name: Trigger, InterstitialWithCounter: {_interstitialDisabled: InterstitialsDisabled,
                                                       _interstitialCount: {type: ValueInt, _value: 2}}}])");
    Time::SetScale(0.5f);
    auto& trigger = Find<InterstitialWithCounter>();
    // With a count of 2 the first call only counts, so time keeps its scale. The three calls after
    // it and the rewarded show then compete for the screen.
    trigger.CallInterstitial();
    EXPECT_EQ(Time::Scale(), 0.5f);
    for (int press = 0; press < 3; ++press) {
        trigger.CallInterstitial();
    }
    RewardedShow::Run("test");
    Find("Trigger").Destroy();
    Advance(1);
    // Neither value is negative, so a sum of 0 means that both time and sound are stopped.
    EXPECT_EQ(Time::Scale() + AudioListener::Volume, 0);
    Advance(4);
    EXPECT_EQ(Logged("Interstitial ad: closed"), 1);
    // Time returns to the 0.5 it had before the ads, not to 1. An overlapping show that saved the
    // stopped scale as the old one would leave the game frozen.
    EXPECT_EQ(Time::Scale(), 0.5f);
    EXPECT_EQ(AudioListener::Volume, 1);
}

TEST_F(AdsTest, TheCooldownRunsFromTheLastInterstitialOrReward) {
    FramesPerSecond = 10;
    Load(
        R"([{InterstitialWithCooldown: {_interstitialDisabled: InterstitialsDisabled, _cooldown: {type: ValueFloat, _value: 60}}}])");
    Advance(50);
    // The reset at 50 s restarts the 60 s, so 30 s remain at 80 s; without it the ad would already
    // be due. At 111 s, 61 s have passed.
    InterstitialWithCooldown::ResetTimer();
    Advance(30);
    Find<InterstitialWithCooldown>().CallInterstitial();
    EXPECT_EQ(Logged("not ready yet. <b>30</b> seconds left."), 1);
    Advance(31);
    Find<InterstitialWithCooldown>().CallInterstitial();
    EXPECT_EQ(Logged("showing interstitial"), 1);
    // No network is installed in this test, so the attempt finds no ad and must not leave time
    // stopped.
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(AdsTest, ABannersHeightFollowsItsSizeAndTheScreen) {
    Install();
    // The expected pixels fit heights of 52 or 92 units at 160 dpi, scaled by dpi / 160 and cut to
    // whole pixels: 52 × 420 / 160 = 136.5 gives 136. SMART turns tall above a width of 720. A
    // percentage of 0 leaves the adaptive option off, and 101 does not give the tall banner that
    // 100 does.
    const struct {
        const char* Name;
        int Percentage, Width, Dpi, Pixels;
    } cases[] = {{"BANNER", 0, 1080, 420, 136}, {"SMART", 0, 720, 160, 52},     {"SMART", 0, 721, 160, 92},
                 {"LARGE", 50, 1080, 480, 156}, {"BANNER", 100, 2048, 160, 92}, {"LARGE", 101, 2048, 160, 52}};
    for (const auto& [name, percentage, width, dpi, pixels] : cases) {
        Screen::SetSize(width, 720);
        Screen::SetDpi(static_cast<float>(dpi));
        IronSourceBannerAd banner({name}, BannerPosition::TOP, {percentage > 0, percentage}, false);
        banner.RequestAsync({});
        Advance(0.1);
        EXPECT_EQ(banner.SizeInPixels(), pixels) << name << " " << percentage;
        EXPECT_TRUE(banner.Show() && Scenes::FindObject("HouseAdBanner"));
        // Disabling has to remove the banner's object too, or the next case would find the old one
        // and pass wrongly.
        banner.SetEnabled(false);
        Frame();
        EXPECT_FALSE(banner.IsVisible() || Scenes::FindObject("HouseAdBanner"));
    }
}

TEST_F(AdsTest, TheDigestIsMd5) {
    EXPECT_EQ(AdsHelper::Md5Sum(""), "d41d8cd98f00b204e9800998ecf8427e");
}

} // namespace
} // namespace bb
