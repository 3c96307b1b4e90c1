/*
 * Runs a short guided hint when the wardrobe is shown. OnViewShow picks the tab with something
 * unseen and starts Hint, which pauses while tiles are created; OnElementInstantiated meanwhile
 * remembers the first unseen tile as _target. Hint then attaches the hand to that tile's button,
 * and EndHint cleans up on a click or when the component is disabled.
 */
#include "customisation/Cosmetics/wardrobe/ViewCosmeticsFirstTime.h"

#include "customisation/Cosmetics/CosmeticsManager.h"
#include "customisation/Cosmetics/wardrobe/CosmeticsFilters.h"
#include "customisation/Cosmetics/wardrobe/ElementCosmeticsBase.h"
#include "customisation/Cosmetics/wardrobe/ViewCosmetics.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace bb {
namespace {

constexpr float PAUSE = 0.5f;

// Just the presence of the key counts, not its value.
bool IsHintAvailable() {
    return !Preferences::HasKey(ViewCosmeticsFirstTime::SAVE_KEY);
}

} // namespace

void ViewCosmeticsFirstTime::Describe(Type<ViewCosmeticsFirstTime>& type) {
    type.Field("_view", &ViewCosmeticsFirstTime::_view, Required)
        .Field("_clickBlocker", &ViewCosmeticsFirstTime::_clickBlocker, Required)
        .Field("_instantiate", &ViewCosmeticsFirstTime::_instantiate, Required)
        .Field("_onlyOnce", &ViewCosmeticsFirstTime::_onlyOnce)
        .Field("_toggles", &ViewCosmeticsFirstTime::_toggles)
        .Field("_collectionTag", &ViewCosmeticsFirstTime::_collectionTag, Required)
        .Field("_collections", &ViewCosmeticsFirstTime::_collections, Required);
}

void ViewCosmeticsFirstTime::OnWake() {
    ViewCosmetics::OnViewShow.Add(this, &ViewCosmeticsFirstTime::OnViewShow);
    _view->OnElementInstantiated.Add(this, &ViewCosmeticsFirstTime::OnElementInstantiated);
}

void ViewCosmeticsFirstTime::OnViewShow() {
    if (!IsHintAvailable()) {
        return;
    }
    // OnElementInstantiated keeps the first match and ignores later ones, so a target left from
    // before would block the new search.
    _target = nullptr;
    if (const auto tag = TagOfUnseen()) {
        _view->Utils.ChangeFilterTag(*tag);
        Start(Hint());
    }
}

void ViewCosmeticsFirstTime::OnElementInstantiated(IHelpHandElement& element) {
    const auto* tile = dynamic_cast<ElementCosmeticsBase*>(&element);
    if (!IsHintAvailable() || _target || !tile || !tile->IsUnseen()) {
        return;
    }
    _target = tile->Button;
    // A tile without a tag of its own is taken for an outfit. If no toggle has the tag, _toggle is
    // null and Hint leaves the tabs alone.
    const ScriptableTag* tag = tile->Tag() ? tile->Tag() : _collectionTag.Get();
    const auto tab =
        std::find_if(_toggles.begin(), _toggles.end(), [&](const auto& each) { return each->Tag() == tag; });
    _toggle = tab == _toggles.end() ? nullptr : (*tab)->GetToggle();
}

// Outfits take precedence over pieces. With nothing unseen the answer is empty, and OnViewShow
// neither changes the filter nor starts the hint.
std::optional<Ref<ScriptableTag>> ViewCosmeticsFirstTime::TagOfUnseen() const {
    const ActorInfo* character = ViewCosmetics::SelectedActor();
    for (const CosmeticsInfoCollection* outfit : _collections->Infos) {
        if (outfit && outfit->IsFor(character) && outfit->IsUnseen()) {
            return _collectionTag;
        }
    }
    const CosmeticsList unseen = CosmeticsManager::Instance->CosmeticInfos->GetCosmeticsFiltered(
        [&](const CosmeticsInfo& piece) { return piece.ActorInfo.Get() == character && piece.IsUnseen(); }, false,
        false);
    return unseen.empty() ? std::nullopt : std::optional(unseen.front()->Type);
}

Routine ViewCosmeticsFirstTime::Hint() {
    co_await Seconds(PAUSE);
    if (!_target) {
        co_return;
    }
    _clickBlocker->SetActive(true);
    // Held apart from _target, which is cleared when Hint finishes, while EndHint still needs the
    // button to remove its handler.
    _button = _target;
    _button->OnClick.Add(this, &ViewCosmeticsFirstTime::EndHint);
    _instance = &Instantiate(*_instantiate, &_button->GetObject());
    if (_toggle && !_toggle->IsOn()) {
        // Raised before the toggle changes, and only if it will: a reload would empty the grid and
        // destroy the tile that holds the hand.
        _view->IgnoreNextCosmeticsLoad = true;
        _toggle->SetIsOn(true);
    }
    co_await Seconds(PAUSE);
    // Without _onlyOnce no key is written, so the hint returns whenever the view is shown with
    // something unseen.
    if (_onlyOnce) {
        Preferences::SetInt(SAVE_KEY, 1);
    }
    _clickBlocker->SetActive(false);
    _target = nullptr;
}

// May run without a hint or more than once, hence the null checks. It also lifts the click
// blocker, in case the component is disabled during Hint's second pause.
void ViewCosmeticsFirstTime::EndHint() {
    if (_button) {
        _button->OnClick.Remove(this);
    }
    if (_instance) {
        _instance->SetActive(false);
    }
    _clickBlocker->SetActive(false);
}

} // namespace bb
