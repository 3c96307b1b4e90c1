/*
 * Runs the popup that stands before a biome's boss: it sets the collected tokens against the
 * needed ones and flies bought ones into the counter. Show opens the popup, and SetUp fills it
 * from the level's biome. A report from ButtonBuyMissingTokens then starts a routine that swaps
 * one list of objects for another and launches the tokens in turn, and each landing moves the
 * counter on. During this the shown numbers are worked out from the amount stored by SetUp, not
 * read again from LevelManager.
 */
#include "screens/UI/levelstart/PopupNotEnoughTokens.h"

#include "engine/animation/Tweens.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundController.h"
#include "engine/audio/SoundGroup.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Popup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "foundation/Audio/AudioManagerForSoundGroups.h"
#include "foundation/Localisation/LocalizedText.h"
#include "foundation/Utils/AddressableExtensions.h"
#include "foundation/Utils/Extensions.h"
#include "foundation/Utils/ScenesHandler.h"
#include "levels/Level/BiomeInfo.h"
#include "levels/Level/LevelInfo.h"
#include "levels/Level/LevelInfoExtensions.h"
#include "levels/Level/LevelManager.h"
#include "levels/Level/TokenInfo.h"
#include "screens/UI/levelstart/ButtonBuyMissingTokens.h"
#include "screens/UI/levelstart/LevelStart.h"

namespace bb {
namespace {

constexpr std::string_view SHOW_AFTER_BOUGHT = "ShowAfterBought";
// Wider than tall: old objects are squeezed into this shape as they leave, and new ones spring out
// of it.
constexpr Vec2 SQUASHED{1.1f, 0.9f};
constexpr float SMALL_TOKEN = 0.3f;
constexpr float BUMP = 1.1f;
constexpr float PITCH_RISE = 0.5f;
// In seconds.
constexpr float DURATION = 0.3f;
constexpr float SWAP_DELAY = 0.2f;
constexpr float ARRIVAL = 0.1f;
constexpr float FLASH = 0.9f;
constexpr float COMPLETE_DELAY = 0.2f;

} // namespace

void PopupNotEnoughTokens::Describe(Type<PopupNotEnoughTokens>& type) {
    using Self = PopupNotEnoughTokens;
    type.Field("_localizedTitle", &Self::_localizedTitle, Required)
        .Field("_amount", &Self::_amount, Required)
        .Field("_needed", &Self::_needed, Required)
        .Field("_progress", &Self::_progress, Required)
        .Field("_collection", &Self::_collection, Required)
        .Field("_cancelButton", &Self::_cancelButton, Required)
        .Field("_closeButton", &Self::_closeButton, Required)
        .Field("_playButton", &Self::_playButton, Required)
        .Field("_template", &Self::_template, Required)
        .Field("_startPoint", &Self::_startPoint, Required)
        .Field("_destination", &Self::_destination, Required)
        .Field("_curveX", &Self::_curveX)
        .Field("_curveY", &Self::_curveY)
        .Field("_psEffect", &Self::_psEffect)
        .Field("_soundOne", &Self::_soundOne)
        .Field("_soundFinish", &Self::_soundFinish)
        .Field("_hideWhenBought", &Self::_hideWhenBought)
        .Field("_showWhenBought", &Self::_showWhenBought);
}

void PopupNotEnoughTokens::Show(LevelInfo* level) {
    // The biome test matters to SetUp, which dereferences the biome without a check of its own.
    if (Instance || !LevelInfoExtensions::BiomeInfo(level)) {
        return;
    }
    if (const Popup* popup = Popup::Open("Popup Not Enough Tokens")) {
        Instance = popup->GetObject().Get<PopupNotEnoughTokens>();
        Instance->SetUp(*level);
    }
}

void PopupNotEnoughTokens::Hide() {
    if (!Instance) {
        return;
    }
    OnHide();
    // The list is emptied before its tokens are destroyed, so a later call, such as the one from
    // OnDestroy, finds none of them again.
    for (const Ref<Image>& token : std::exchange(Instance->_images, {})) {
        if (token) {
            token->GetObject().Destroy();
        }
    }
    OnUpdate();
}

void PopupNotEnoughTokens::OnWake() {
    ButtonBuyMissingTokens::OnAddedTokens.Add(this, &PopupNotEnoughTokens::OnAddedTokens);
    OnShow();
}

void PopupNotEnoughTokens::OnEnable() {
    Extensions::SetActive(_hideWhenBought, true);
    Extensions::SetActive(_showWhenBought, false);
    ShowCancel(false);
}

void PopupNotEnoughTokens::OnDisable() {
    std::ranges::for_each(_hideWhenBought, &Tweens::Kill);
    std::ranges::for_each(_showWhenBought, &Tweens::Kill);
    // A pending call would otherwise switch the new objects on after the popup has been disabled.
    CancelCall(SHOW_AFTER_BOUGHT);
}

void PopupNotEnoughTokens::OnDestroy() {
    Hide();
}

void PopupNotEnoughTokens::SetUp(LevelInfo& level) {
    const BiomeInfo& biome = *LevelInfoExtensions::BiomeInfo(&level);
    // The play button starts the boss itself, or the level after the given one when that is not a
    // boss.
    const Ref<LevelInfo> target = level.IsBoss() ? &level : LevelInfoExtensions::NextLevelInfo(&level);
    _playButton->OnClick.Add(this, [this, target] { Play(target); });
    _startingAmount = LevelManager::Instance->Utils.GetCollectedTokensInBiome(&biome);
    // Has to be set before ShowCount runs, which measures the bar against it.
    _endingAmount = biome.TokensForLastLevel;
    _tokenInfo = biome.TokenInfo;
    _needed->SetText(std::to_string(_endingAmount));
    ShowCount(_startingAmount);
    if (_tokenInfo) {
        AddressableExtensions::SetSprite(*_collection, _tokenInfo->CollectionMissing);
    }
    _localizedTitle->SetText(biome.Name + "_BOSS_NEED_TOKENS_TITLE");
}

void PopupNotEnoughTokens::ShowCancel(bool cancel) {
    _closeButton->GetObject().SetActive(!cancel);
    _cancelButton->GetObject().SetActive(cancel);
}

void PopupNotEnoughTokens::ShowCount(int count) {
    _amount->SetText(std::to_string(count));
    // With 20 tokens needed, a count of 15 fills 0.75 of the bar.
    _progress->FillAmount = InverseLerp(0, static_cast<float>(_endingAmount), static_cast<float>(count));
}

void PopupNotEnoughTokens::Play(LevelInfo* level) {
    ScenesHandler::UnloadScene(GetObject().GetScene());
    LevelStart::Play(level);
}

void PopupNotEnoughTokens::OnAddedTokens(int amount) {
    // Listeners are told of any report, even one of zero. The old routine is stopped before a new
    // one starts, so two routines never launch tokens side by side.
    PopupNotEnoughTokens::OnUpdate();
    _routine.Stop();
    if (amount > 0) {
        _routine = Start(AnimateTokens(amount));
    }
}

Routine PopupNotEnoughTokens::AnimateTokens(int amount) {
    _addedAmount = amount;
    _images.clear();
    for (Object* object : _hideWhenBought) {
        Tweens::Scale(object, SQUASHED, DURATION).SetEase(Ease::InCubic).OnComplete(object, [object] {
            object->SetActive(false);
        });
    }
    // The new objects start to appear after 0.2 seconds, while the old ones need 0.3 to leave, so
    // the two overlap for a moment.
    CallAfter(SWAP_DELAY, SHOW_AFTER_BOUGHT, &PopupNotEnoughTokens::ShowAfterBought);
    for (int index = 0; index < amount; ++index) {
        LaunchToken(_startingAmount + index);
        // The gap is longer than a flight of 0.3 seconds. Four tokens start 0.3 + 0.25 = 0.55
        // seconds apart, and a single one is followed by a wait of 1.3. Whatever the amount, the
        // added shares come to one second in total.
        co_await Seconds(DURATION + 1.0 / amount);
    }
    co_await Seconds(DURATION);
    // The exchange turns the bar white at once and returns its former tint, which becomes the
    // colour it fades back to.
    TweenTint(_progress, std::exchange(_progress->Tint, Color::White()), FLASH);
    if (_psEffect) {
        _psEffect->Play();
    }
    co_await Seconds(COMPLETE_DELAY);
    if (_tokenInfo) {
        AddressableExtensions::SetSprite(*_collection, _tokenInfo->CollectionComplete);
    }
    AudioManagerForSoundGroups::PlaySoundGroupDataFX(_soundFinish);
}

void PopupNotEnoughTokens::ShowAfterBought() {
    for (Object* object : _showWhenBought) {
        if (object) {
            object->SetLocalScale(SQUASHED);
            object->SetActive(true);
            Tweens::Scale(object, 1, DURATION).SetEase(Ease::OutCubic);
        }
    }
}

void PopupNotEnoughTokens::LaunchToken(int count) {
    Image* token = &Instantiate(*_template, _startPoint.Get());
    Object* object = &token->GetObject();
    object->SetActive(true);
    if (_tokenInfo) {
        AddressableExtensions::SetSprite(*token, _tokenInfo->MainSprite);
    }
    token->Tint.A = 0;
    TweenAlpha(token, 1, DURATION / 2);
    // The token is created at the start point and only then moved under the destination, so that
    // the moves to local 0 below end at the destination's origin.
    object->SetParent(_destination);
    object->SetLocalScale(Vec2(SMALL_TOKEN));
    Tweens::Scale(object, 1, DURATION);
    // Both moves last equally long but follow their own curves, so the path bends where the curves
    // differ. The end of the vertical move counts as the landing.
    Tweens::LocalMoveX(object, 0, DURATION).SetEase(_curveX);
    Tweens::LocalMoveY(object, 0, DURATION).SetEase(_curveY).OnComplete(this, [=, this] { Arrive(token, count); });
    // Landing only fades a token out; the objects in this list are destroyed by Hide.
    _images.emplace_back(token);
}

void PopupNotEnoughTokens::Arrive(Image* token, int count) {
    Object* collection = &_collection->GetObject();
    // Tweens left from the flight, or from the previous bump of the collection picture, would work
    // against the ones started below.
    Tweens::Kill(token);
    Tweens::Kill(&token->GetObject());
    Tweens::Kill(collection);
    collection->SetLocalScale(Vec2(BUMP));
    Tweens::Scale(collection, 1, ARRIVAL);
    // The parameter is the total before this token, so one is added to include it.
    ShowCount(count + 1);
    TweenAlpha(token, 0, ARRIVAL);
    Tweens::Scale(&token->GetObject(), SMALL_TOKEN, ARRIVAL);
    if (const Ref<SoundController> sound = AudioManagerForSoundGroups::PlaySoundGroupDataFX(_soundOne)) {
        // Each landing sounds higher than the last: four tokens play at 1, 1.125, 1.25 and 1.375.
        // The divisor is above zero because OnAddedTokens starts the animation for positive
        // amounts only.
        sound->Source().Pitch =
            1 + PITCH_RISE * static_cast<float>(count - _startingAmount) / static_cast<float>(_addedAmount);
    }
}

} // namespace bb
