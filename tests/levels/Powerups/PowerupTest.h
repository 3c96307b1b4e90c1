#pragma once

#include "levels/Powerups/PowerupManager.h"
#include "support/LevelTest.h"

namespace bb {

// A level with the shipped powerups, their buttons and a canvas for the merchant.
class PowerupTest : public LevelTest {
protected:
    void BeginWithPowerups(const std::string& objects = "", const std::string& assets = "");
    static PowerupManager& Manager() { return *PowerupManager::Instance; }
    static PowerupEffect* Powerup(const std::string& name) { return &FindAsset<PowerupEffect>(name + "Powerup"); }
    static void Give(const std::string& item, int amount);
    static void Force(const std::string& name) { Manager().Activate(Powerup(name), true); }

    // Every OnCooldownSet since the level began.
    std::vector<bool> Cooldowns;
};

} // namespace bb
