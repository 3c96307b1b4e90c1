/*
 * Holds the equipped slots and drives the running powerup. Activate spends a unit and starts Run,
 * a routine that ticks the effect each frame until its time is up, it is interrupted or something
 * else has deactivated it. Every ending goes through Deactivate, which clears _activated and tells
 * the listeners of OnCooldownSet. The slots are read from the preferences on waking, and written
 * back on pause and destruction.
 */
#include "levels/Powerups/PowerupManager.h"

#include "character/Actor/ActorController.h"
#include "character/Actor/ActorPlaceLocal.h"
#include "character/Checkpoint/CheckpointDestroyer.h"
#include "engine/core/Json.h"
#include "engine/core/Time.h"
#include "engine/storage/Preferences.h"
#include "foundation/Possession/PossessionManager.h"
#include "levels/Level/LevelManager.h"

namespace bb {
namespace {

constexpr float START_AREA_END = 10;

struct SaveStruct {
    static void Describe(Type<SaveStruct>& type) { type.Field("Equipped", &SaveStruct::Equipped); }

    std::vector<PowerupManager::EquippedStruct> Equipped;
};

} // namespace

int PowerupManager::EquippedStruct::Amount() const {
    return PossessionManager::Held(Info);
}

void PowerupManager::Describe(Type<PowerupManager>& type) {
    type.Field("_equippedInfos", &PowerupManager::_equippedInfos, Required)
        .Field("_powerups", &PowerupManager::_powerups, Required)
        .Field("_applyAtStart", &PowerupManager::_applyAtStart)
        .Field("_goldEffect", &PowerupManager::_goldEffect);
}

void PowerupManager::Activate(PowerupEffect* effect, bool force) {
    if (!effect || _activated || !ActorController::Instance) {
        return;
    }
    if (!force) {
        const EquippedStruct* slot = GetEquipped(effect);
        if (!slot || slot->IsEmpty()) {
            return;
        }
        // The slot check above has made sure that at least one unit is held. It is spent before
        // the effect begins, and an early end does not give it back.
        PossessionManager::Instance->AddPossession(effect, -1);
    }
    // Must be set before the routine starts: a powerup without a duration reaches Deactivate
    // within that very call, and Deactivate does nothing while _activated is null.
    _activated = effect;
    // A powerup ended by an outside call to Deactivate leaves its routine waiting for the next
    // frame. Were it not stopped, it would find the new powerup in _activated, go on, and later
    // deactivate that one.
    _cooldown.Stop();
    _cooldown = Start(Run(effect));
    // One without a duration is over already.
    if (_activated) {
        OnCooldownSet(true);
    }
}

void PowerupManager::Deactivate() {
    if (_activated) {
        _activated->Deactivate();
        _activated = nullptr;
        OnCooldownSet(false);
    }
}

void PowerupManager::Equip(PowerupInfo* info) {
    if (EquippedStruct* slot = CanEquip(info)) {
        *slot = {info->ID, info};
        InvokeOnEquipChanged(*slot);
    }
}

void PowerupManager::Unequip(EquippedStruct& equipped) {
    // Empties the slot in place. The widgets share this object and know it by its address, so it
    // must not be replaced by another.
    equipped = {};
    InvokeOnEquipChanged(equipped);
}

PowerupManager::EquippedStruct* PowerupManager::CanEquip(const PowerupInfo* info) const {
    return PossessionManager::Held(info) > 0 && !HasEquipped(info) ? HasEmptySlot() : nullptr;
}

PowerupManager::EquippedStruct* PowerupManager::HasEmptySlot() const {
    for (const auto& slot : _equipped) {
        // A slot whose powerup has run out, or whose ID matches no powerup, counts as empty as
        // well, and Equip then overwrites its ID.
        if (IsSlotEmpty(slot.get())) {
            return slot.get();
        }
    }
    return nullptr;
}

PowerupManager::EquippedStruct* PowerupManager::GetEquipped(const PowerupInfo* info) const {
    for (const auto& slot : _equipped) {
        if (info && slot->Info.Get() == info) {
            return slot.get();
        }
    }
    return nullptr;
}

PowerupManager::EquippedStruct* PowerupManager::GetEquipped(const PowerupEquippedInfo* slot) const {
    // A slot's position in _equippedInfos is its index in _equipped, because Load makes one slot
    // for each info.
    const int index = _equippedInfos->IndexOf(slot);
    return index >= 0 && index < std::ssize(_equipped) ? _equipped[index].get() : nullptr;
}

PowerupInfo* PowerupManager::GetInfo(const std::string& id) const {
    for (PowerupEffect* powerup : _powerups->Infos) {
        if (powerup && powerup->ID == id) {
            return powerup;
        }
    }
    return nullptr;
}

// An id that no powerup has stays in its slot, and is written back.
void PowerupManager::Load() {
    SaveStruct saved = Json::Read<SaveStruct>(Preferences::GetString(SAVE_KEY)).value_or(SaveStruct{});
    // Fits the save to the present number of slots: with three slots, a save of five loses its
    // last two, and a save of one gains two empty ones.
    saved.Equipped.resize(_equippedInfos->Count());
    _equipped.clear();
    for (const EquippedStruct& slot : saved.Equipped) {
        _equipped.push_back(std::make_shared<EquippedStruct>(slot.ID, GetInfo(slot.ID)));
    }
}

void PowerupManager::Save() const {
    SaveStruct saved;
    for (const auto& slot : _equipped) {
        // Just the ID is described for writing; Load finds Info again from it.
        saved.Equipped.push_back(*slot);
    }
    Preferences::SetString(SAVE_KEY, Json::Write(saved));
}

void PowerupManager::OnWake() {
    Instance = this;
    LevelManager::OnLevelStart.Add(this, &PowerupManager::StopRun);
    LevelManager::OnLevelEnd.Add(this, &PowerupManager::StopRun);
    ActorPlaceLocal::OnActorPlaced.Add(this, &PowerupManager::OnActorPlaced);
    CheckpointDestroyer::OnCheckpointDestroying.Add(this, &PowerupManager::OnCheckpointDestroying);
    Load();
}

void PowerupManager::OnApplicationPause(bool paused) {
    if (paused) {
        Save();
    }
}

Routine PowerupManager::Run(Ref<PowerupEffect> effect) {
    // Raised anew for each run, so that an Interrupt that came while nothing ran does not end this
    // one.
    _isActive = true;
    effect->Activate();
    // A duration of 8 gives an end 9 seconds from here, and the effect is ticked through that last
    // second too.
    const double end = Time::Now() + effect->Duration() + PowerupEffect::COOLDOWN;
    while (effect->HasDuration()) {
        co_await NextFrame();
        // Slowed time that ended in the frame of a pause would set the game going behind it.
        if (Time::Scale() == 0) {
            continue;
        }
        // Asked before Tick, so that an effect which has been interrupted or deactivated is not
        // ticked once more.
        if (Time::Now() >= end || !_isActive || !_activated) {
            break;
        }
        effect->Tick();
    }
    Deactivate();
    _isActive = false;
}

void PowerupManager::StopRun() {
    // A stopped routine never gets to its own Deactivate, so the powerup has to be ended here.
    _cooldown.Stop();
    _activated ? Deactivate() : OnCooldownSet(false);
}

void PowerupManager::OnActorPlaced(const ActorController& actor) {
    // A character placed at x 35 gets the powerup without a slot or a unit; one placed at x 10 or
    // less does not.
    if (actor.Position().x > START_AREA_END) {
        Activate(_applyAtStart, true);
    }
}

void PowerupManager::OnCheckpointDestroying() {
    // Other powerups run on. If both are null this matches too, and Deactivate then does nothing.
    if (_activated == _goldEffect) {
        Deactivate();
    }
}

} // namespace bb
