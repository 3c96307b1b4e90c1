#pragma once

#include "foundation/startup/GameflowManager.h"
#include "levels/Level/LevelInfoEffect.h"

namespace bb {

class ActorCosmetics;
class ActorInfo;
class CosmeticsInfo;
class SetInfo;

// Selects a character for the level.
class LevelInfoEffectForcedActor final : public LevelInfoEffect {
public:
    enum class Cause { Never, FirstRun, Always };

    static void Describe(Type<LevelInfoEffectForcedActor>& type);

    void OnLevelLoad() override;

private:
    Cause _cause = Cause::FirstRun;
    Ref<ActorInfo> _actor;
};

// Dresses the character in a set of outfit pieces, for this level or for good.
class LevelInfoEffectForcedCosmeticsSet final : public LevelInfoEffect {
public:
    static void Describe(Type<LevelInfoEffectForcedCosmeticsSet>& type);

    void OnActorSpawned() override;
    void OnLevelUnload() override;

private:
    Ref<SetInfo> _cosmeticsSetInfo;
    bool _resetToPrevious = true;
    Ref<ActorCosmetics> _actorCosmetics;
    std::vector<Ref<CosmeticsInfo>> _savedCosmetics;
};

// Tells the win screen to go home after its last phase.
class LevelInfoEffectGoHomeAtTheEnd final : public LevelInfoEffect {};

// Tells the win screen what to do after its last phase.
class LevelInfoEffectOverrideEndAction final : public LevelInfoEffect {
public:
    static void Describe(Type<LevelInfoEffectOverrideEndAction>& type);

    GameflowManager::AfterLevelComplete Action = GameflowManager::AfterLevelComplete::NextLevel;
};

// Lends the character moves that may still be locked, for this level only.
class LevelInfoEffectUnlockedFeatures final : public LevelInfoEffect {
public:
    static void Describe(Type<LevelInfoEffectUnlockedFeatures>& type);

    void OnActorSpawned() override;

private:
    bool _forceEnableWeapon = false;
    std::vector<Ref<ScriptableWithID>> _forceEnableInfos;
};

// Unlocks items and levels at one moment of the level's life.
class LevelInfoEffectUnlockInfos final : public LevelInfoEffect {
public:
    enum class UnlockEvent { OnLevelLoad, OnLevelUnload, OnLevelWon, OnLevelLost };

    static void Describe(Type<LevelInfoEffectUnlockInfos>& type);

    void OnLevelLoad() override { UnlockInfos(UnlockEvent::OnLevelLoad); }
    void OnLevelUnload() override { UnlockInfos(UnlockEvent::OnLevelUnload); }
    void OnLevelEnded(bool win) override { UnlockInfos(win ? UnlockEvent::OnLevelWon : UnlockEvent::OnLevelLost); }

private:
    void UnlockInfos(UnlockEvent now) const;

    UnlockEvent _event = UnlockEvent::OnLevelLoad;
    std::vector<Ref<ScriptableWithID>> _infos;
};

} // namespace bb
