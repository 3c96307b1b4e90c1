/*
 * Passes each moment of a level's life to the effects listed on that level. The public calls
 * differ only in the hook they name; CallEffects does the walk and the null checks.
 */
#include "levels/Level/LevelInfoEffect.h"

#include "levels/Level/LevelInfo.h"

namespace bb {

namespace {

// The hook is a pointer to a virtual method of the base, so each effect runs its own override. Its
// arguments are passed on without being moved, so all effects get the same values.
template <class... Args>
void CallEffects(const LevelInfo* level, void (LevelInfoEffect::*hook)(Args...), Args... args) {
    if (!level) {
        return;
    }
    for (LevelInfoEffect* effect : level->Effects) {
        if (effect) {
            Guarded(effect, [&] { (effect->*hook)(args...); });
        }
    }
}

} // namespace

void LevelInfoUtils::OnLevelLoad(const LevelInfo* level) {
    CallEffects(level, &LevelInfoEffect::OnLevelLoad);
}

void LevelInfoUtils::OnLevelUnload(const LevelInfo* level) {
    CallEffects(level, &LevelInfoEffect::OnLevelUnload);
}

void LevelInfoUtils::OnActorSpawned(const LevelInfo* level) {
    CallEffects(level, &LevelInfoEffect::OnActorSpawned);
}

void LevelInfoUtils::OnLevelEnded(const LevelInfo* level, bool win) {
    CallEffects(level, &LevelInfoEffect::OnLevelEnded, win);
}

void LevelInfoUtils::OnShowViewWin(const LevelInfo* level) {
    CallEffects(level, &LevelInfoEffect::OnShowViewWin);
}

} // namespace bb
