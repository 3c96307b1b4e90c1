/*
 * Turns a checkpoint in for better pickups: Destroy announces it, shows the effect, upgrades the
 * pickups gathered beforehand, records the checkpoint's letter in the level marks and hides the
 * pair. The first frame gathers the pickups between this object and the next checkpoint to the
 * right, and hides a checkpoint whose letter is already marked. Placing a character disables the
 * component for a moment, and Destroy does nothing while it is disabled.
 */
#include "character/Checkpoint/CheckpointDestroyer.h"

#include <limits>

#include "character/Actor/ActorPlaceLocal.h"
#include "character/Checkpoint/Checkpoint.h"
#include "character/Checkpoint/CheckpointManager.h"
#include "character/Objects/LevelMarks.h"
#include "character/Pickups/CurrencyPickupSaved.h"
#include "engine/scene/Scene.h"
#include "foundation/Currency/CurrencyInfo.h"

namespace bb {

namespace {

constexpr int WAKE_ORDER = 1;
// So that a character that appears on top of it does not set it off.
constexpr double SAFE_TIME_AFTER_PLACING = 0.15;

} // namespace

void CheckpointDestroyer::Describe(Type<CheckpointDestroyer>& type) {
    type.WakeOrder(WAKE_ORDER)
        .Field("_checkpoint", &CheckpointDestroyer::_checkpoint, Required)
        .Field("_destroyEffect", &CheckpointDestroyer::_destroyEffect)
        .Field("_pickupCurrency", &CheckpointDestroyer::_pickupCurrency)
        .Action("Destroy", &CheckpointDestroyer::Destroy);
}

void CheckpointDestroyer::Destroy() {
    if (!IsActiveAndEnabled() || !_checkpoint) {
        return;
    }
    OnCheckpointDestroying(*_checkpoint);
    if (_destroyEffect) {
        // Detached first, since hiding the parent below would also hide an effect still beneath
        // it.
        _destroyEffect->SetParent(nullptr);
        _destroyEffect->SetActive(true);
    }
    for (CurrencyPickupSaved* pickup : _affectedPickups) {
        if (pickup && pickup->GetObject().IsActive()) {
            pickup->TurnIntoExtraPickup();
        }
    }
    // Must come before the hiding: a disabled checkpoint leaves the manager's list, and the one
    // before it could then not be found.
    Save();
    HideWithParent();
}

void CheckpointDestroyer::OnFirstFrame() {
    ActorPlaceLocal::OnActorBeforePlaced.Add(this, [this] { SetEnabled(false); });
    ActorPlaceLocal::OnActorPlaced.Add(this, &CheckpointDestroyer::EnableShortly);
    for (CurrencyPickupSaved* pickup : Scenes::FindAll<CurrencyPickupSaved>()) {
        _pickups.emplace_back(pickup);
    }
    if (_destroyEffect) {
        _destroyEffect->SetActive(false);
    }
    FindAffectedPickups();
    if (_checkpoint && LevelMarks::Has(Checkpoint::KEY_IN_DICTIONARY, Letter())) {
        HideWithParent();
    }
}

Task<> CheckpointDestroyer::EnableShortly() {
    co_await RealSeconds(SAFE_TIME_AFTER_PLACING);
    SetEnabled(true);
}

// Only x counts, and both bounds are exclusive. With this object at 40 and checkpoints at 40, 90
// and 150, `to` becomes 90: a pickup at 60 is taken, one at 90 is not. Without a checkpoint
// further right, `to` stays at the largest float and sets no limit.
void CheckpointDestroyer::FindAffectedPickups() {
    const float from = Position().x;
    float to = std::numeric_limits<float>::max();
    for (const Checkpoint* checkpoint : CheckpointManager::Checkpoints) {
        if (checkpoint->Position().x > from) {
            to = std::min(to, checkpoint->Position().x);
        }
    }
    for (CurrencyPickupSaved* pickup : _pickups) {
        if (!pickup) {
            continue;
        }
        const float x = pickup->Position().x;
        if (pickup->Info() == _pickupCurrency.Get() && x > from && x < to) {
            _affectedPickups.emplace_back(pickup);
        }
    }
}

// The remembered checkpoint falls back to the one before, or to none.
void CheckpointDestroyer::Save() const {
    if (!LevelMarks::Add(Checkpoint::KEY_IN_DICTIONARY, Letter()) || !CheckpointManager::Instance) {
        return;
    }
    const std::vector<Checkpoint*> ordered = CheckpointManager::OrderedCheckpoints();
    const auto own = std::ranges::find(ordered, _checkpoint.Get());
    // With A, B and C enabled, destroying B falls back to A; destroying A passes null.
    const bool hasPrevious = own != ordered.begin() && own != ordered.end();
    CheckpointManager::Instance->SetCheckpoint(hasPrevious ? *std::prev(own) : nullptr);
}

void CheckpointDestroyer::HideWithParent() const {
    Object* parent = GetObject().Parent();
    (parent ? *parent : GetObject()).SetActive(false);
}

// Needs `_checkpoint`: Destroy and the first frame test it before they get here.
std::string CheckpointDestroyer::Letter() const {
    return {_checkpoint->CharKey()};
}

} // namespace bb
