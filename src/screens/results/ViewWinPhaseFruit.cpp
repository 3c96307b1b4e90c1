/*
 * Plays fruit flying into a cauldron and jam jars flying out of it, for a conversion that is
 * already booked. Setup notes the fruit held, Animation throws the pictures, and each landing goes
 * through CauldronSplashIn, which fills the bar and, once enough fruit is in, sends out a jar by
 * way of AnimateGem and AnimateJamJar. When the jam shown reaches
 * ViewWinWithPhases::JamsGotThisPlay, UpdateJamAmount offers the double button, whose success
 * leads to BonusJam. OnDisable must stop what is still in the air and restore the tween speed that
 * HurryUp raises.
 */
#include "screens/results/ViewWinPhaseFruit.h"

#include "customisation/Cosmetics/CosmeticsInfoCollection.h"
#include "engine/animation/Tweens.h"
#include "engine/animation/skeleton/SkeletonGraphic.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "foundation/Audio/AudioManagerForSoundGroups.h"
#include "foundation/Possession/PossessionManager.h"
#include "foundation/Utils/Extensions.h"
#include "screens/results/CostumeOffer.h"
#include "screens/results/ViewWinPhaseFruitDouble.h"
#include "screens/results/ViewWinWithPhases.h"

namespace bb {
namespace {

constexpr float FADE_SECONDS = 0.2f;
constexpr float HURRIED_SPEED = 20;
// Far beyond what a level holds. Past it one picture stands for several fruit, so that no save can exhaust memory.
constexpr int MOST_PICTURES = 400;

// Starts transparent because the fruit pictures are all created at once but thrown one after
// another; each waits unseen until its own fade begins.
Image& MakeUnseen(const Image& original, Object* parent) {
    Image& image = Instantiate(original, parent);
    image.GetObject().SetActive(true);
    image.Tint = Color::White().WithAlpha(0);
    return image;
}

} // namespace

void ViewWinPhaseFruit::Describe(Type<ViewWinPhaseFruit>& type) {
    type.Base<ViewWinPhase>()
        .WakeOrder(WAKES_EARLY)
        .Field("_fruitCurrency", &ViewWinPhaseFruit::_fruitCurrency, Required)
        .Field("_jamCurrency", &ViewWinPhaseFruit::_jamCurrency, Required)
        .Field("_conversionRate", &ViewWinPhaseFruit::_conversionRate, Required)
        .Field("_fruitBowl", &ViewWinPhaseFruit::_fruitBowl, Required)
        .Field("_fruitTemplate", &ViewWinPhaseFruit::_fruitTemplate, Required)
        .Field("_fruitParent", &ViewWinPhaseFruit::_fruitParent, Required)
        .Field("_fruitTarget", &ViewWinPhaseFruit::_fruitTarget, Required)
        .Field("_fruitCounter", &ViewWinPhaseFruit::_fruitCounter, Required)
        .Field("_doubleButton", &ViewWinPhaseFruit::_doubleButton, Required)
        .Field("_jamTemplate", &ViewWinPhaseFruit::_jamTemplate, Required)
        .Field("_jamParent", &ViewWinPhaseFruit::_jamParent, Required)
        .Field("_jamVertical", &ViewWinPhaseFruit::_jamVertical)
        .Field("_jamCounter", &ViewWinPhaseFruit::_jamCounter, Required)
        .Field("_jamJarOutDelay", &ViewWinPhaseFruit::_jamJarOutDelay)
        .Field("_spacingOut", &ViewWinPhaseFruit::_spacingOut)
        .Field("_duration", &ViewWinPhaseFruit::_duration)
        .Field("_easeHorizontal", &ViewWinPhaseFruit::_easeHorizontal)
        .Field("_easeVertical", &ViewWinPhaseFruit::_easeVertical)
        .Field("_cauldron", &ViewWinPhaseFruit::_cauldron, Required)
        .Field("_idle", &ViewWinPhaseFruit::_idle)
        .Field("_splashIn", &ViewWinPhaseFruit::_splashIn)
        .Field("_splashOut", &ViewWinPhaseFruit::_splashOut)
        .Field("_conversionProgress", &ViewWinPhaseFruit::_conversionProgress, Required)
        .Field("_woosh", &ViewWinPhaseFruit::_woosh)
        .Field("_fruitSplash", &ViewWinPhaseFruit::_fruitSplash)
        .Field("_jarOut", &ViewWinPhaseFruit::_jarOut)
        .Field("_cosmeticsCollections", &ViewWinPhaseFruit::_cosmeticsCollections)
        .Field("_costumeHelpKey", &ViewWinPhaseFruit::_costumeHelpKey)
        .Action("HurryUp", &ViewWinPhaseFruit::HurryUp)
        .Action("BeginAnimation", &ViewWinPhaseFruit::BeginAnimation);
}

// Has to run while the fruit is still held: after the conversion only the remainder would be
// counted. It also clears what an earlier showing left behind, such as old pictures and the faded
// bowl and counter.
void ViewWinPhaseFruit::Setup() {
    ViewWinPhase::Setup();
    Extensions::DestroyAllChildren(_fruitParent);
    Extensions::DestroyAllChildren(_jamParent);
    _fruitCount = PossessionManager::Held(_fruitCurrency);
    _landed = 0;
    _conversionProgress->FillAmount = 0;
    _fruitCounter->SetText(std::to_string(_fruitCount));
    _jamCounter->SetText("");
    _fruitCounter->Tint = _fruitBowl->Tint = Color::White();
}

void ViewWinPhaseFruit::Hide() {
    // Goes first, so that fruit landing while the phase hides make no sound.
    _doSounds = false;
    ViewWinPhase::Hide();
}

void ViewWinPhaseFruit::BeginAnimation(int fruits) {
    Animation(fruits);
    // Reached even when there was no fruit to throw.
    AutoHide();
}

void ViewWinPhaseFruit::HurryUp() const {
    // Once the flight has ended, nothing would bring the speed back to 1 before the phase is
    // disabled, so later calls are ignored.
    if (_fruitFlying) {
        Tweens::SetTimeScale(HURRIED_SPEED);
    }
}

void ViewWinPhaseFruit::OnEnable() {
    _doubleButton->Reset();
    _doubleButton->OnDoubled.Add(this, &ViewWinPhaseFruit::PressedDoubleButton);
    _cauldron->State().OnComplete.Add(this, [this] {
        // Only a completion that follows a splash returns the cauldron to idle; any other finds
        // the flag false and changes nothing.
        if (std::exchange(_isSplashing, false)) {
            _cauldron->State().SetAnimation(0, _idle, true);
        }
    });
    _doSounds = true;
}

void ViewWinPhaseFruit::OnDisable() {
    _doubleButton->OnDoubled.Remove(this);
    _cauldron->State().OnComplete.Remove(this);
    CancelAllCalls();
    // A picture left flying would still land and add jam to a phase that is no longer shown.
    for (Image* picture : GetObject().GetAllInChildren<Image>(Include::Inactive)) {
        Toss::Stop(*picture);
    }
    Tweens::Kill(_fruitCounter);
    // The speed applies to every tween, so leaving in the middle of a hurried flight must not keep
    // it raised.
    EndFlight();
}

// With 10 fruit, a spacing of 0.1 and normal speed, the pictures leave at 0 to 0.9 seconds, the
// bowl starts to fade at 1 second and EndFlight runs when that fade ends, at 1.2 seconds.
void ViewWinPhaseFruit::Animation(int fruits) {
    if (fruits <= 0) {
        return;
    }
    _jamCount = 0;
    _bonusJamRound = false;
    _fruitFlying = true;
    _jamCounter->SetText("");
    const int pictures = std::min(fruits, MOST_PICTURES);
    for (int k = 0; k < pictures; ++k) {
        // The worths add up to exactly the fruit given: 1000 fruit make 400 pictures, the first
        // 200 worth 3 and the other 200 worth 2.
        ThrowFruit(static_cast<float>(k) * _spacingOut, fruits / pictures + (k < fruits % pictures ? 1 : 0));
    }
    const float end = static_cast<float>(pictures) * _spacingOut;
    const auto write = [this](int left) { _fruitCounter->SetText(std::to_string(left)); };
    // The first fruit leaves at once, hence the start at one less; 0 is reached just as the last
    // one leaves.
    Tweens::Value(_fruitCounter.Get(), fruits - 1, 0, end - _spacingOut, write).SetEase(Ease::Linear);
    TweenAlpha(_fruitBowl, 0, FADE_SECONDS).Delay(end).OnComplete(this, &ViewWinPhaseFruit::EndFlight);
    TweenAlpha(_fruitCounter, 0, FADE_SECONDS).Delay(end + _spacingOut);
}

void ViewWinPhaseFruit::ThrowFruit(float delay, int worth) {
    Image& fruit = MakeUnseen(*_fruitTemplate, _fruitParent);
    fruit.SetSprite(_fruitCurrency->Icon());
    TweenAlpha(&fruit, 1, FADE_SECONDS).Delay(delay);
    Toss{_duration, _easeHorizontal, _easeVertical}
        .Throw(fruit, *_fruitTarget, delay, [this] { Play(_woosh); })
        .OnComplete(this, [this, worth] { CauldronSplashIn(worth); });
}

void ViewWinPhaseFruit::EndFlight() {
    _fruitFlying = false;
    Tweens::SetTimeScale(1);
}

// At a rate of 5 with 3 fruit in the bar, a picture worth 4 makes 7: one jam is added, 2 fruit
// stay and the bar shows 0.4. A picture worth several jam adds them all but sends out a single
// jar.
void ViewWinPhaseFruit::CauldronSplashIn(int worth) {
    Play(_fruitSplash);
    _landed += worth;
    if (_landed >= Rate()) {
        _jamCount += _landed / Rate();
        _landed %= Rate();
        AnimateGem();
    } else if (!std::exchange(_isSplashing, true)) {
        _cauldron->State().SetAnimation(0, _splashIn, false);
    }
    _conversionProgress->FillAmount = static_cast<float>(_landed) / static_cast<float>(Rate());
}

void ViewWinPhaseFruit::AnimateGem() {
    _cauldron->State().SetAnimation(0, _splashOut, false);
    // Set here as well, so that the cauldron also returns to idle after the splash for a jar.
    _isSplashing = true;
    CallAfter(_jamJarOutDelay, "AnimateJamJar", &ViewWinPhaseFruit::AnimateJamJar);
}

void ViewWinPhaseFruit::AnimateJamJar() {
    Image& jar = MakeUnseen(*_jamTemplate, _jamParent);
    // The jar is placed over the cauldron's target and then moves to local zero, the middle of its
    // parent. Each axis has its own tween because the two are eased differently.
    jar.GetObject().SetPosition(_fruitTarget->Position());
    TweenAlpha(&jar, 1, FADE_SECONDS);
    Tweens::LocalMoveX(&jar.GetObject(), 0, _duration).SetEase(_easeHorizontal);
    Tweens::LocalMoveY(&jar.GetObject(), 0, _duration)
        .SetEase(_jamVertical)
        .OnComplete(this, &ViewWinPhaseFruit::UpdateJamAmount);
    Play(_jarOut);
}

// The total grows at the splash, before its jar arrives, so the number may be ahead of jars still
// in the air. With too little fruit for one jam no jar flies, this never runs and no doubling is
// offered.
void ViewWinPhaseFruit::UpdateJamAmount() {
    _jamCounter->SetText(std::to_string(_jamCount));
    // During the bonus round the total stays at or above this play's jam, so without the flag each
    // bonus jar would offer the button again.
    if (!_bonusJamRound && _jamCount >= ViewWinWithPhases::JamsGotThisPlay) {
        ShowDoubleButton();
    }
}

void ViewWinPhaseFruit::ShowDoubleButton() const {
    _doubleButton->Appear();
}

// The jam is granted before its animation starts, so leaving halfway through does not lose it.
void ViewWinPhaseFruit::PressedDoubleButton() {
    PossessionManager::Instance->AddPossession(_jamCurrency, ViewWinWithPhases::JamsGotThisPlay);
    _doubleButton->Disappear();
    _bonusJamRound = true;
    Start(BonusJam(ViewWinWithPhases::JamsGotThisPlay));
}

// Counts on from the jam already shown: after 3 jam, a bonus of 3 leads to 6, one jar per spacing.
// The costume offer comes after the last jar has been started, and only if both optional
// references are set.
Routine ViewWinPhaseFruit::BonusJam(int amount) {
    for (int i = 0; i < amount; ++i) {
        ++_jamCount;
        AnimateGem();
        co_await Seconds(_spacingOut);
    }
    co_await Seconds(_spacingOut);
    if (_cosmeticsCollections && _costumeHelpKey) {
        CostumeOffer::TryShowEnoughToBuyCostume(*_cosmeticsCollections, *_jamCurrency, _costumeHelpKey->Value(),
                                                [self = Ref(this)] { self->JustHideEnoughToBuyCostume(); });
    }
}

void ViewWinPhaseFruit::JustHideEnoughToBuyCostume() {
    Hide();
    // Any value other than this one is left in the preferences.
    if (Preferences::GetString(_costumeHelpKey->Value()) == "ACTIVE") {
        Preferences::DeleteKey(_costumeHelpKey->Value());
    }
}

void ViewWinPhaseFruit::Play(SoundGroup* sound) const {
    if (_doSounds) {
        AudioManagerForSoundGroups::PlaySoundGroupDataUISecure(sound, &GetObject());
    }
}

} // namespace bb
