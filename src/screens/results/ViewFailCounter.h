#pragma once

#include <vector>

#include "foundation/Values/ScriptableValue.h"
#include "screens/results/FailScreen.h"

namespace bb {

class Button;
class SoundGroup;
class ViewFailCounterAd;

// The fail screen without a price: beads count some free continues, then one costs an ad and they start over.
class ViewFailCounter final : public FailScreen {
public:
    static void Describe(Type<ViewFailCounter>& type);

    void Continue();
    // Continues from the checkpoint, and counts that.
    void Retry();

    // True makes the opening animation the one without ads.
    Hook<bool> OverrideNoAdsCheck;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Setup() override;
    bool IsWithoutAds() const;
    void Offer(bool offered) const;
    void PlaceBeads() const;
    Task<> CountAndContinue();
    void OnAdFinished(bool success);

    bool _disableAds = false;
    Ref<ViewFailCounterAd> _adLaunch;
    Ref<ValueInt> _freeContinues;
    Ref<Object> _counterGO;
    Ref<Object> _adLabel;
    Ref<Button> _continueButton;
    Ref<Object> _continueRays;
    // A bead rests at its start until its continue is made, and at its end afterwards.
    std::vector<Ref<Object>> _beads;
    std::vector<Ref<Object>> _startPositions;
    std::vector<Ref<Object>> _endPositions;
    float _beadDelay = 1.13f;
    float _beadDuration = 0.4f;
    Ref<SoundGroup> _beadAudio;

    int _currentIndex = 0;
    Task<> _continuing;
};

} // namespace bb
