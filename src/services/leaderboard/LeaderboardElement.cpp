/*
 * Fills one leaderboard row from an entry. Init comes first, because it sets the background's
 * visibility and hides the mark for the player's own row, and the SetAs methods then adjust the
 * result. The detailed row runs the same Init and adds time and crystals. Name, avatar and mark
 * are optional, so simpler rows can go without them.
 */
#include "services/leaderboard/LeaderboardElement.h"

#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/results/ViewFail.h"
#include "services/leaderboard/LeaderboardElementUpdater.h"
#include "services/leaderboard/LeaderboardManager.h"

namespace bb {
namespace {
constexpr int SECONDS_IN_HOUR = 3600;
}

void LeaderboardElement::Describe(Type<LeaderboardElement>& type) {
    type.Field("_imgBG", &LeaderboardElement::_imgBG, Required)
        .Field("_backgrounds", &LeaderboardElement::_backgrounds)
        .Field("_imgAvatar", &LeaderboardElement::_imgAvatar)
        .Field("_defaultColors", &LeaderboardElement::_defaultColors)
        .Field("_txtRank", &LeaderboardElement::_txtRank, Required)
        .Field("_txtName", &LeaderboardElement::_txtName)
        .Field("_txtScore", &LeaderboardElement::_txtScore, Required)
        .Field("_itIsMe", &LeaderboardElement::_itIsMe);
}

void LeaderboardElement::Init(const LeaderboardEntry& entry) {
    _imgBG->GetObject().SetActive(!entry.OnlyLocal);
    if (!_backgrounds.empty()) {
        // Ranks past the end share the last background: with three of them, rank 1 takes index 0,
        // and ranks 3 and 10 both take index 2. A rank below 1 takes the first. The check above
        // keeps the upper bound from falling below 1.
        _imgBG->SetSprite(_backgrounds[Clamp(entry.Rank, 1, static_cast<int>(_backgrounds.size())) - 1]);
    }
    _txtRank->SetText(entry.OnlyLocal ? "" : std::to_string(entry.Rank) + ".");
    _txtScore->SetText(std::to_string(entry.Score));
    if (_txtName) {
        // Players choose their own names.
        _txtName->Markup = false;
        _txtName->SetText(entry.Name);
    }
    if (_itIsMe) {
        // Hidden on each Init, so a row that is filled again does not keep the mark of its former
        // entry.
        _itIsMe->GetObject().SetActive(false);
    }
    if (_imgAvatar && entry.Icon) {
        _imgAvatar->SetSprite(entry.Icon);
    } else if (_imgAvatar) {
        _imgAvatar->Tint = GetRandomColor();
    }
}

void LeaderboardElement::SetAsMe() {
    if (_itIsMe) {
        _itIsMe->GetObject().SetActive(true);
    }
    // An updater that is already there is reused, so marking a row twice does not add a second
    // one.
    GetObject().GetOrAdd<LeaderboardElementUpdater>().Restart();
}

void LeaderboardElement::SetAsSticky() {
    // Turns off only the image and leaves its object active, unlike SetAsEmpty.
    _imgBG->SetEnabled(false);
}

void LeaderboardElement::SetAsEmpty() {
    _imgBG->GetObject().SetActive(false);
    if (_itIsMe && _txtName) {
        _txtName->GetObject().SetActive(false);
    }
}

Color LeaderboardElement::GetRandomColor() const {
    return Random::Pick(_defaultColors);
}

void LeaderboardElementDetails::Describe(Type<LeaderboardElementDetails>& type) {
    type.Base<LeaderboardElement>()
        .Field("_txtTime", &LeaderboardElementDetails::_txtTime, Required)
        .Field("_txtCrystals", &LeaderboardElementDetails::_txtCrystals, Required);
}

void LeaderboardElementDetails::Init(const LeaderboardEntry& entry) {
    LeaderboardElement::Init(entry);
    // Whole hours are dropped: a time of 3725 is formatted as 125 seconds.
    _txtTime->SetText(ViewFail::FormatTime(entry.Time % SECONDS_IN_HOUR));
    _txtCrystals->SetText(std::to_string(entry.Crystals));
}

} // namespace bb
