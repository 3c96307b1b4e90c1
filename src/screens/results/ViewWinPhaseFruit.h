#pragma once

#include "engine/animation/skeleton/AnimationRef.h"
#include "foundation/Currency/CurrencyInfo.h"
#include "screens/results/Toss.h"
#include "screens/results/ViewWinPhase.h"

namespace bb {

class CosmeticsInfoCollections;
class Image;
class SkeletonGraphic;
class SoundGroup;
class Text;
class ViewWinPhaseFruitDouble;

// Shows the fruit being boiled into jam, which the sequencer has already done, and offers to double it.
class ViewWinPhaseFruit final : public ViewWinPhase {
public:
    static void Describe(Type<ViewWinPhaseFruit>& type);

    bool ShouldShow() override { return true; }
    // Reads the fruit before it is converted.
    void Setup() override;
    void Hide() override;

    void BeginAnimation(int fruits);
    // Speeds up every tween until the fruit have flown.
    void HurryUp() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Begin() override { BeginAnimation(_fruitCount); }
    void Animation(int fruits);
    void ThrowFruit(float delay, int worth);
    void EndFlight();
    void CauldronSplashIn(int worth);
    void AnimateGem();
    void AnimateJamJar();
    void UpdateJamAmount();
    void ShowDoubleButton() const;
    void PressedDoubleButton();
    Routine BonusJam(int amount);
    void JustHideEnoughToBuyCostume();
    void Play(SoundGroup* sound) const;
    int Rate() const { return std::max(_conversionRate->Value(), 1); }

    Ref<CurrencyInfo> _fruitCurrency;
    Ref<CurrencyInfo> _jamCurrency;
    Ref<ValueInt> _conversionRate;
    Ref<Image> _fruitBowl;
    Ref<Image> _fruitTemplate;
    Ref<Object> _fruitParent;
    Ref<Object> _fruitTarget;
    Ref<Text> _fruitCounter;
    Ref<ViewWinPhaseFruitDouble> _doubleButton;
    Ref<Image> _jamTemplate;
    // The jars fly to its middle.
    Ref<Object> _jamParent;
    Curve _jamVertical = Curve::Linear();
    Ref<Text> _jamCounter;
    float _jamJarOutDelay = 0.2f;
    float _spacingOut = 0.1f;
    float _duration = 0.6f;
    Ease _easeHorizontal = Ease::Linear;
    Curve _easeVertical = Curve::Linear();
    Ref<SkeletonGraphic> _cauldron;
    AnimationRef _idle;
    AnimationRef _splashIn;
    AnimationRef _splashOut;
    Ref<Image> _conversionProgress;
    Ref<SoundGroup> _woosh;
    Ref<SoundGroup> _fruitSplash;
    Ref<SoundGroup> _jarOut;
    Ref<CosmeticsInfoCollections> _cosmeticsCollections;
    Ref<ValueString> _costumeHelpKey;

    int _fruitCount = 0;
    int _jamCount = 0;
    // Since the bar was last full.
    int _landed = 0;
    bool _fruitFlying = false;
    bool _bonusJamRound = false;
    bool _isSplashing = false;
    bool _doSounds = false;
};

} // namespace bb
