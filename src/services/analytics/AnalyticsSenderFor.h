/*
 * Declares the topics that report ads, levels, cosmetics, decorations, cross promotion and the
 * start of the game. Each one sends through the sender it was given and keeps no parameters of its
 * own. Topics that listen override Setup, which the sender calls on waking, while the rest wait
 * for a direct call.
 */
#pragma once

#include <string>

#include "services/analytics/wrapper/FirebaseAnalyticsModuleData.h"

namespace bb {

// Declared only, because the sender's header includes this one in order to hold its topics by
// value.
class AnalyticsSender;
class LevelInfo;
struct StatisticsData;

enum class CrosspromoGames { Pellik, Ostrel };

// Turns what happens in one part of the game into analytics events.
class AnalyticsSenderFor : public Tracked {
public:
    // The sender passes itself while it is still being built, so the constructor may keep the
    // reference but must not call through it.
    explicit AnalyticsSenderFor(AnalyticsSender& sender) : _sender(sender) {}

    // Starts listening; that ends with the topic sender.
    virtual void Setup() {}

protected:
    void Send(const std::string& name, AnalyticsParameters parameters) const;

private:
    AnalyticsSender& _sender;
};

class AnalyticsSenderForAds final : public AnalyticsSenderFor {
public:
    enum class AdType { Rewarded, Interstitial };
    enum class AdState { Shown, Watched, Aborted, Failed, NotReady };
    using AnalyticsSenderFor::AnalyticsSenderFor;

    void SendRewardedAd(const std::string& source, AdState state) const;
};

class AnalyticsSenderForLevel final : public AnalyticsSenderFor {
public:
    using AnalyticsSenderFor::AnalyticsSenderFor;

    void Setup() override;
    // Call it while the level is still the current one, since the name is read from the level
    // manager.
    void OnLevelQuit() const;

private:
    void OnLevelPlayOrReplay(const LevelInfo& level, bool replay);
    void OnLevelLost(const std::string& killer, float position);
    void OnLevelFinished(const StatisticsData& data);

    // Losses since the level was started or last finished, with replays included.
    int _deathCount = 0;
};

class AnalyticsSenderForCosmetics final : public AnalyticsSenderFor {
public:
    using AnalyticsSenderFor::AnalyticsSenderFor;

    void Setup() override;
};

class AnalyticsSenderForDecorations final : public AnalyticsSenderFor {
public:
    using AnalyticsSenderFor::AnalyticsSenderFor;

    void Setup() override;
};

class AnalyticsSenderForCrossPromo final : public AnalyticsSenderFor {
public:
    using AnalyticsSenderFor::AnalyticsSenderFor;

    void SendCrossPromoOpened(CrosspromoGames type) const;
};

// The game's sender makes none of these, so the event is not sent.
class AnalyticsSenderForGame final : public AnalyticsSenderFor {
public:
    using AnalyticsSenderFor::AnalyticsSenderFor;

    void OnGameStart() const;
};

} // namespace bb
