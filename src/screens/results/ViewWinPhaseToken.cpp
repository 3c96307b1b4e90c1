/*
 * Works out which token letters this run added, then throws their pictures into the container of
 * the level's biome. A snapshot of the saved letters is taken at level start, and CollectedThisRun
 * subtracts it from the present save. Show prepares the pictures, container and counter, Begin
 * throws, and each Arrive raises the counter and restarts AfterArrival, which finally hides the
 * phase.
 */
#include "screens/results/ViewWinPhaseToken.h"

#include <cctype>

#include "engine/animation/skeleton/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Audio/AudioManagerForSoundGroups.h"
#include "foundation/Utils/AddressableExtensions.h"
#include "levels/Level/BiomeInfo.h"
#include "levels/Level/LevelInfo.h"
#include "levels/Level/LevelInfoExtensions.h"
#include "levels/Level/LevelManager.h"
#include "levels/Level/TokenInfo.h"

namespace bb {
namespace {

std::string SavedLetters() {
    const LevelSave* save = LevelManager::CurrentSave();
    // Without a save the result is empty, which counts as no letters found.
    std::string letters = save ? save->Tokens : "";
    // Upper case lets the letters be compared with each other and with 'A' plus an index. The
    // unsigned parameter matters because toupper is undefined for negative values.
    std::ranges::transform(letters, letters.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return letters;
}

} // namespace

void ViewWinPhaseToken::Container::Describe(Type<Container>& type) {
    type.Field("Biome", &Container::Biome, Required)
        .Field("Graphic", &Container::Graphic, Required)
        .Field("Idle", &Container::Idle)
        .Field("Fill", &Container::Fill)
        .Field("Filled", &Container::Filled)
        .Field("Full", &Container::Full)
        .Field("TokenArrive", &Container::TokenArrive)
        .Field("TokenDone", &Container::TokenDone);
}

void ViewWinPhaseToken::Describe(Type<ViewWinPhaseToken>& type) {
    type.Base<ViewWinPhase>()
        .WakeOrder(WAKES_EARLY)
        .Field("_counter", &ViewWinPhaseToken::_counter, Required)
        .Field("_target", &ViewWinPhaseToken::_target, Required)
        .Field("_tokens", &ViewWinPhaseToken::_tokens)
        .Field("_spacingOut", &ViewWinPhaseToken::_spacingOut)
        .Field("_duration", &ViewWinPhaseToken::_duration)
        .Field("_easeHorizontal", &ViewWinPhaseToken::_easeHorizontal)
        .Field("_easeVertical", &ViewWinPhaseToken::_easeVertical)
        .Field("_woosh", &ViewWinPhaseToken::_woosh)
        .Field("_containers", &ViewWinPhaseToken::_containers);
}

bool ViewWinPhaseToken::ShouldShow() {
    const LevelInfo* level = LevelManager::CurrentLevel();
    const BiomeInfo* biome = level ? LevelInfoExtensions::BiomeInfo(level) : nullptr;
    return biome && biome->TokenInfo && level->TokensAmount >= 1 && !CollectedThisRun().empty();
}

bool ViewWinPhaseToken::Show() {
    // If the base declines, nothing below is touched, neither the container nor the pictures.
    if (!ViewWinPhase::Show()) {
        return false;
    }
    const BiomeInfo& biome = *LevelInfoExtensions::BiomeInfo(LevelManager::CurrentLevel());
    const std::string letters = CollectedThisRun();
    _countMaximum = biome.TokensForLastLevel;
    // Starts from the count before this run, since Arrive adds the new ones singly: with 7
    // collected, 2 of them now, it goes from 5 to 7.
    _countCurrent = LevelManager::Instance->Utils.GetCollectedTokensInBiome(&biome) - static_cast<int>(letters.size());
    ChooseContainer(biome);
    WriteCounter();
    Animate(_container.Idle, true);
    for (std::size_t i = 0; i < _tokens.size(); ++i) {
        Object& token = _tokens[i]->GetObject();
        // An earlier throw moved the picture to the target, so it is put back to its home before
        // it can be thrown again.
        token.SetLocalPosition(_homes[i]);
        token.SetLocalScale({1, 1});
        token.SetLocalRotation(0);
        _tokens[i]->Tint = Color::White();
        AddressableExtensions::SetSprite(*_tokens[i], biome.TokenInfo->MainSprite);
        // For the letters "AC" the first and third pictures are active and the second is not;
        // Begin throws just the active ones.
        token.SetActive(letters.find(static_cast<char>('A' + i)) != std::string::npos);
    }
    return true;
}

void ViewWinPhaseToken::OnWake() {
    LevelManager::OnLevelStart.Add(this, [this] { _savedTokens = SavedLetters(); });
    // Empty entries go before the homes are recorded, so that both lists share their indices and
    // no later loop meets a null.
    std::erase(_tokens, Ref<Image>());
    for (const auto& token : _tokens) {
        _homes.push_back(token->GetObject().LocalPosition());
    }
}

void ViewWinPhaseToken::OnDisable() {
    for (const auto& token : _tokens) {
        Toss::Stop(*token);
    }
}

void ViewWinPhaseToken::Begin() {
    const Toss toss{_duration, _easeHorizontal, _easeVertical};
    const auto woosh = [this] { AudioManagerForSoundGroups::PlaySoundGroupDataUISecure(_woosh, &GetObject()); };
    int thrown = 0;
    for (const auto& token : _tokens) {
        if (token->GetObject().IsActiveSelf()) {
            // Counts thrown pictures rather than list positions, so letters that are missing leave
            // no pause: "AC" leaves at 0 and 0.4 seconds with the default spacing.
            const float delay = static_cast<float>(thrown++) * _spacingOut;
            toss.Throw(*token, *_target, delay, woosh).OnComplete(this, &ViewWinPhaseToken::Arrive);
        }
    }
    // Usually the last arrival leads to the hiding; with nothing thrown there is none, so it
    // happens here.
    if (thrown == 0) {
        AutoHide();
    }
}

// If "AB" was saved at level start and "ABC" is saved now, only "C" remains. Letters found again
// in a replay therefore do not count.
std::string ViewWinPhaseToken::CollectedThisRun() const {
    std::string letters = SavedLetters();
    std::erase_if(letters, [this](char letter) { return _savedTokens.find(letter) != std::string::npos; });
    return letters;
}

void ViewWinPhaseToken::ChooseContainer(const BiomeInfo& biome) {
    _container = {};
    // Goes through the whole list without stopping at the match, because the graphics of all other
    // biomes must be switched off.
    for (const Container& container : _containers) {
        const bool matches = container.Biome.Get() == &biome;
        container.Graphic->GetObject().SetActive(matches);
        _container = matches ? container : _container;
    }
    if (!_container.Biome) {
        Log::Error("Container not found for biome <b>{}</b>!", biome.AssetName());
    }
}

void ViewWinPhaseToken::Animate(const AnimationRef& animation, bool loop) const {
    // No container may have matched; the counter and the throws then go on without its animation.
    if (_container.Graphic) {
        _container.Graphic->State().SetAnimation(0, animation, loop);
    }
}

void ViewWinPhaseToken::WriteCounter() const {
    _counter->SetText(fmt::format("{0}/{1}", _countCurrent, _countMaximum));
}

void ViewWinPhaseToken::Arrive() {
    ++_countCurrent;
    WriteCounter();
    // Ends the wait of the previous token, so that when tokens follow quickly its idle animation
    // and hiding do not cut in on this one.
    _afterArrival.Stop();
    AudioManagerForSoundGroups::PlaySoundGroupDataUISecure(_container.TokenArrive, &GetObject());
    _afterArrival = Start(AfterArrival(_countCurrent));
}

// With a maximum of 10, a count of 7 plays Fill and goes back to Idle, while 10 or more plays
// Fill, then Filled, and stays on Full. Each wait lasts as long as its animation, so that the next
// does not cut it short.
Routine ViewWinPhaseToken::AfterArrival(int count) {
    Animate(_container.Fill, false);
    co_await Seconds(_container.Fill.Duration());
    if (count >= _countMaximum) {
        AudioManagerForSoundGroups::PlaySoundGroupDataUISecure(_container.TokenDone, &GetObject());
        Animate(_container.Filled, false);
        co_await Seconds(_container.Filled.Duration());
    }
    Animate(count < _countMaximum ? _container.Idle : _container.Full, true);
    AutoHide();
}

} // namespace bb
