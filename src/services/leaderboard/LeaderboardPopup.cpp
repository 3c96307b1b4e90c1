/*
 * Fills the popup in two steps: first the best players' rows, then the player's own entry. The
 * order matters, because PlaceMe searches the rows that LoadList has put in _elements. The
 * player's entry is also copied to the top and bottom edges, and the stage events from the row
 * updater decide which of the two copies shows. Everything made for the player is kept in
 * _ownRows, so that LoadMe can replace it.
 */
#include "services/leaderboard/LeaderboardPopup.h"

#include "engine/ui/Image.h"
#include "foundation/Utils/Extensions.h"
#include "services/leaderboard/LeaderboardElement.h"
#include "services/leaderboard/LeaderboardManager.h"

namespace bb {
namespace {

template <class Objects>
void DestroyAll(const Objects& objects) {
    for (Object* object : objects) {
        if (object) {
            object->SetActive(false);
            object->Destroy();
        }
    }
}

} // namespace

void LeaderboardPopup::Describe(Type<LeaderboardPopup>& type) {
    type.Field("_template", &LeaderboardPopup::_template, Required)
        .Field("_parent", &LeaderboardPopup::_parent, Required)
        .Field("_ranksToShow", &LeaderboardPopup::_ranksToShow)
        .Field("_top", &LeaderboardPopup::_top, Required)
        .Field("_bottom", &LeaderboardPopup::_bottom, Required)
        .Field("_details", &LeaderboardPopup::_details, Required)
        .Field("_listLoading", &LeaderboardPopup::_listLoading, Required)
        .Field("_listError", &LeaderboardPopup::_listError, Required)
        .Field("_meLoading", &LeaderboardPopup::_meLoading, Required)
        .Field("_meError", &LeaderboardPopup::_meError)
        .Field("_meSuccess", &LeaderboardPopup::_meSuccess);
}

Task<> LeaderboardPopup::LoadList() {
    _listLoading->SetActive(true);
    _listError->SetActive(false);
    const auto loaded = co_await LeaderboardManager::LoadLeaderboardAsync(_ranksToShow);
    _listLoading->SetActive(false);
    DestroyAll(_parent->Children());
    _elements.clear();
    // A failed load is walked as an empty list, so both cases end with no rows and the error
    // showing.
    for (const LeaderboardEntry& entry : loaded.value_or(std::vector<LeaderboardEntry>{})) {
        _elements.emplace_back(entry.Id, &AddRow(entry, _parent));
    }
    _listError->SetActive(_elements.empty());
    co_await LoadMe();
}

Task<> LeaderboardPopup::LoadMe() {
    _meLoading->SetActive(true);
    Extensions::SetActive(_meError, false);
    Extensions::SetActive(_meSuccess, false);
    const LeaderboardEntry me = co_await LeaderboardManager::LoadLocalScoreAsync();
    _meLoading->SetActive(false);
    // The exchange empties _ownRows before PlaceMe and the loop below fill it again.
    DestroyAll(std::exchange(_ownRows, {}));
    // Hides both edges, and they stay hidden if the entry turns out invalid. It has to come before
    // PlaceMe, which may show the bottom one.
    OnElementStageChange(Stage::Visible);
    if (!me.Valid()) {
        Extensions::SetActive(_meError, true);
        co_return;
    }
    const Color color = PlaceMe(me);
    for (Object* edge : {_top.Get(), _bottom.Get()}) {
        LeaderboardElement& copy = AddRow(me, edge);
        copy.SetAsSticky();
        // Gives the copy the colour PlaceMe answered, so that it matches the listed row whatever
        // tint Init left on it.
        if (copy.Avatar()) {
            copy.Avatar()->Tint = color;
        }
        _ownRows.emplace_back(&copy.GetObject());
    }
    _details->Init(me);
    Extensions::SetActive(_meSuccess, true);
}

void LeaderboardPopup::OnWake() {
    // The event is static, so a stage change from any updater arrives here.
    LeaderboardElementUpdater::OnElementStageChange.Add(this, &LeaderboardPopup::OnElementStageChange);
}

void LeaderboardPopup::OnFirstFrame() {
    DestroyAll(_parent->Children());
    LoadList();
}

// At most one edge shows at a time, and Visible hides both.
void LeaderboardPopup::OnElementStageChange(Stage stage) {
    _top->SetActive(stage == Stage::Above);
    _bottom->SetActive(stage == Stage::Below);
}

LeaderboardElement& LeaderboardPopup::AddRow(const LeaderboardEntry& entry, Object* parent) {
    LeaderboardElement& row = Instantiate(*_template, parent);
    row.GetObject().SetLocalScale({1, 1});
    row.Init(entry);
    return row;
}

Color LeaderboardPopup::PlaceMe(const LeaderboardEntry& me) {
    for (const auto& [id, row] : _elements) {
        // An OnlyLocal entry has only a borrowed rank, so it gets an extra row even if its id is
        // listed.
        if (id == me.Id && !me.OnlyLocal) {
            row->SetAsMe();
            return row->Avatar() ? row->Avatar()->Tint : Color{};
        }
    }
    LeaderboardElement& extra = AddRow(me, _parent);
    extra.SetAsEmpty();
    _ownRows.emplace_back(&extra.GetObject());
    // The extra row goes in after the listed ones. A player ranked 57th in a list of 30 thus
    // starts with the bottom copy showing.
    OnElementStageChange(Stage::Below);
    return me.Icon ? Color{} : extra.GetRandomColor();
}

} // namespace bb
