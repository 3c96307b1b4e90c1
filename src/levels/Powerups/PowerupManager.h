#pragma once

#include "engine/scene/Component.h"
#include "levels/Powerups/PowerupEffect.h"

namespace bb {

class ActorController;

// Keeps the slots from one start of the game to the next, and runs one powerup at a time.
class PowerupManager final : public Component {
public:
    // One slot, shared with the widgets that show it.
    struct EquippedStruct {
        static void Describe(Type<EquippedStruct>& type) { type.Field("ID", &EquippedStruct::ID); }

        int Amount() const;
        bool IsEmpty() const { return !Info || Amount() <= 0; }

        std::string ID;
        Ref<PowerupInfo> Info;
    };

    static constexpr const char* SAVE_KEY = "PowerupSave";

    static inline Ref<PowerupManager> Instance;
    static inline Event<EquippedStruct&> OnEquipChanged;
    // True when a powerup starts; false when it stops, and at every start and end of a level.
    static inline Event<bool> OnCooldownSet;

    static void Describe(Type<PowerupManager>& type);

    // Ends the running powerup at its next step.
    static void Interrupt() { _isActive = false; }

    // Uses up one unit from the powerup's slot; a forced one needs neither. Refused while another runs.
    void Activate(PowerupEffect* effect, bool force);
    // Stops whichever powerup runs.
    void Deactivate();
    PowerupEffect* Activated() const { return _activated; }

    const std::vector<std::shared_ptr<EquippedStruct>>& Equipped() const { return _equipped; }
    void Equip(PowerupInfo* info);
    void Unequip(EquippedStruct& equipped);
    void InvokeOnEquipChanged(EquippedStruct& equipped) const { OnEquipChanged(equipped); }

    // Each answers a slot, or none. CanEquip's is the one that Equip would fill.
    EquippedStruct* CanEquip(const PowerupInfo* info) const;
    EquippedStruct* HasEmptySlot() const;
    EquippedStruct* GetEquipped(const PowerupInfo* info) const;
    EquippedStruct* GetEquipped(const PowerupEquippedInfo* slot) const;

    PowerupInfo* GetInfo(const std::string& id) const;
    // Whatever the amount held.
    bool HasEquipped(const PowerupInfo* info) const { return GetEquipped(info) != nullptr; }
    static bool IsSlotEmpty(const EquippedStruct* slot) { return !slot || slot->ID.empty() || slot->IsEmpty(); }

    void Load();
    void Save() const;

private:
    void OnWake() override;
    void OnDestroy() override { Save(); }
    void OnApplicationPause(bool paused) override;

    Routine Run(Ref<PowerupEffect> effect);
    void StopRun();
    void OnActorPlaced(const ActorController& actor);
    void OnCheckpointDestroying();

    static inline bool _isActive = false;

    Ref<PowerupEquippedInfos> _equippedInfos;
    Ref<PowerupEffects> _powerups;
    // Free for a character that is placed away from the start.
    Ref<PowerupEffect> _applyAtStart;
    Ref<PowerupEffect> _goldEffect;

    std::vector<std::shared_ptr<EquippedStruct>> _equipped;
    Ref<PowerupEffect> _activated;
    RoutineHandle _cooldown;
};

} // namespace bb
