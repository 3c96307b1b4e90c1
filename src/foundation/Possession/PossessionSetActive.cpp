/*
 * Switches two lists of objects and raises one of two designer events by a test of what the player
 * holds. The base class does the switching in Apply and leaves the test to the Active of its
 * subclasses: one compares a single amount, the other searches the held entries for a kind and
 * state. Apply can run on enabling and, with live update on, after a change of possession.
 */
#include "foundation/Possession/PossessionSetActive.h"

#include "customisation/Cosmetics/CosmeticsInfo.h"
#include "foundation/Possession/PossessionManager.h"
#include "foundation/Utils/Extensions.h"

namespace bb {
namespace {

// The states of a help in which its hand is showing.
constexpr int FIRST_HAND_STATE = 10;
constexpr int SECOND_HAND_STATE = 40;

// Such a piece has no tile in the wardrobe, so it would stay new for ever.
bool IsNeverShown(const ScriptableWithID& info) {
    // An asset that is not a cosmetics piece casts to null and is never left out by this test.
    const auto* piece = dynamic_cast<const CosmeticsInfo*>(&info);
    return piece && (piece->IsSynced() || piece->IsHidden());
}

} // namespace

void PossessionSetActive::Describe(Type<PossessionSetActive>& type) {
    type.Field("_liveUpdate", &PossessionSetActive::_liveUpdate)
        .Field("_true", &PossessionSetActive::_true)
        .Field("_false", &PossessionSetActive::_false)
        .Field("_onTrue", &PossessionSetActive::_onTrue)
        .Field("_onFalse", &PossessionSetActive::_onFalse);
}

void PossessionSetActive::OnWake() {
    if (_liveUpdate) {
        // The handler is virtual, so a subclass's override is what runs: the test by amount
        // answers only to its own asset, the test by type to every change.
        PossessionManager::OnPossessionValueChanged.Add(this, &PossessionSetActive::OnPossessionValueChanged);
    }
}

void PossessionSetActive::Apply() {
    // Asked once, so that both lists and the event follow the same answer even if switching an
    // object changes a possession.
    const bool active = Active();
    Extensions::SetActive(_true, active);
    Extensions::SetActive(_false, !active);
    // Raised at every run, not only when the answer flips, so whatever listens has to bear
    // repeats.
    active ? _onTrue() : _onFalse();
}

void PossessionSetActiveByAmount::Describe(Type<PossessionSetActiveByAmount>& type) {
    type.Base<PossessionSetActive>()
        .Field("_value", &PossessionSetActiveByAmount::_value)
        .Field("_comparison", &PossessionSetActiveByAmount::_comparison)
        .Field("CompareTo", &PossessionSetActiveByAmount::CompareTo)
        .Action("SetValue", &PossessionSetActiveByAmount::SetValue);
}

bool PossessionSetActiveByAmount::Active() const {
    // No asset counts as 0 held: MinAmount then passes for a CompareTo of 0 and fails for 1.
    const int amount = PossessionManager::Held(_value);
    switch (_comparison) {
        case Comparison::MinAmount:
            return amount >= CompareTo;
        case Comparison::MaxAmount:
            return amount <= CompareTo;
        case Comparison::Equal:
            return amount == CompareTo;
        case Comparison::NotEqual:
            return amount != CompareTo;
        case Comparison::TutorialHand:
            return amount == FIRST_HAND_STATE || amount == SECOND_HAND_STATE;
    }
    return false;
}

void PossessionSetActiveByAmount::SetValue(ScriptableWithID* value) {
    // Applies at once, even for null, whereas OnEnable leaves the objects alone until there is an
    // asset.
    _value = value;
    Apply();
}

void PossessionSetActiveByAmount::OnEnable() {
    if (_value) {
        Apply();
    }
}

void PossessionSetActiveByAmount::OnPossessionValueChanged(ScriptableWithID& changed, const Possession&) {
    if (&changed == _value.Get()) {
        Apply();
    }
}

void PossessionSetActiveByType::Describe(bb::Type<PossessionSetActiveByType>& type) {
    type.Base<PossessionSetActive>()
        .Field("_cause", &PossessionSetActiveByType::_cause)
        .Field("_types", &PossessionSetActiveByType::_types);
}

bool PossessionSetActiveByType::Active() const {
    const PossessionManager* manager = PossessionManager::Instance;
    return manager && std::ranges::any_of(manager->Possessions(), [&](const Possession& entry) {
               // The cause is tested first, so the asset is looked up only for entries that pass
               // it. An entry without an asset in the catalogues does not count.
               const ScriptableWithID* info = PassesCause(entry.Amount) ? manager->GetInfo(entry.ID) : nullptr;
               return info && !IsNeverShown(*info) && PassesTypes(*info);
           });
}

bool PossessionSetActiveByType::PassesCause(int amount) const {
    switch (_cause) {
        case Cause::None:
            return amount <= 0;
        case Cause::New:
            return amount == Possession::NEW;
        case Cause::Old:
            // Amounts from 2 up count as old: the state SEEN, but also a counter that stands at 5.
            return amount > Possession::NEW;
        case Cause::Any:
            return amount > 0;
    }
    return false;
}

bool PossessionSetActiveByType::PassesTypes(const ScriptableWithID& info) const {
    const std::string className = info.TypeName();
    // A kind fits when its name occurs anywhere in the asset's type name, as Cosmetics does in
    // CosmeticsInfo. Renaming either can break the match. An empty list fits nothing.
    return std::ranges::any_of(
        _types, [&](Type type) { return type == Type::ANY || className.find(EnumName(type)) != std::string::npos; });
}

void ShowWhetherAffordable(const Object& shown, ScriptableWithID* currency, int price) {
    if (PossessionSetActiveByAmount* affordable = shown.Get<PossessionSetActiveByAmount>()) {
        // The price has to be set before SetValue, which applies the test at once and would
        // otherwise use the old price.
        affordable->CompareTo = price;
        affordable->SetValue(currency);
    }
}

} // namespace bb
