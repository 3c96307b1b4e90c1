#pragma once

#include "engine/scene/Component.h"
#include "foundation/Values/ScriptableValue.h"

namespace bb {

// Decides once, at the start, whether there are to be any interstitials.
class InterstitialManager final : public Component {
public:
    static void Describe(Type<InterstitialManager>& type);

private:
    void OnFirstFrame() override;

    bool _forceDisable = false;
    Ref<ValueBool> _interstitialDisabled;
};

// A moment, bound to a designer event, at which an interstitial is shown if the policy allows.
class InterstitialBehaviour : public Component {
public:
    static void Describe(Type<InterstitialBehaviour>& type);

    void CallInterstitial();
    // Sets the time scale to what it was before the last interstitial.
    void Finish() const { Time::SetScale(_lastTimeScale); }
    void Count() { _ignore = false; }

protected:
    virtual bool CanInterstitialBeShown() = 0;

private:
    // Without an owner: time and sound must come back even if the trigger is gone by then.
    static Task<> Show();

    void OnEnable() override { _ignore = _ignore && !_onEnable; }

    bool _onEnable = false;
    bool _ignoreFirst = false;
    std::string _source;
    Ref<ValueBool> _interstitialDisabled;
    bool _ignore = true;
    float _lastTimeScale = 1;
    Task<> _showing;
};

// Allows one when enough game time has passed since the last, or since a rewarded ad.
class InterstitialWithCooldown final : public InterstitialBehaviour {
public:
    static void Describe(Type<InterstitialWithCooldown>& type);
    static void ResetTimer();

private:
    bool CanInterstitialBeShown() override;

    static inline double _lastTimeCalled = 0;
    Ref<ValueFloat> _cooldown;
};

// Allows one for every so many calls, counted over all such triggers.
class InterstitialWithCounter final : public InterstitialBehaviour {
public:
    static void Describe(Type<InterstitialWithCounter>& type);

private:
    bool CanInterstitialBeShown() override;

    static inline int _count = 0;
    Ref<ValueInt> _interstitialCount;
};

} // namespace bb
