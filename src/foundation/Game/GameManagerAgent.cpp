/*
 * Raises designer events for waking and enabling once the saves are loaded, choosing between the
 * first start and later ones by the count in the game's settings. When it wakes before the load, a
 * listener raises both afterwards, so the events are late but not lost.
 */
#include "foundation/Game/GameManagerAgent.h"

#include "foundation/Game/GameManager.h"
#include "foundation/Save/SaveManager.h"

namespace bb {

void GameManagerAgent::Describe(Type<GameManagerAgent>& type) {
    type.Field("_onAwakeFirstStart", &GameManagerAgent::_onAwakeFirstStart)
        .Field("_onAwakeRestStarts", &GameManagerAgent::_onAwakeRestStarts)
        .Field("_onEnableFirstStart", &GameManagerAgent::_onEnableFirstStart)
        .Field("_onEnableRestStarts", &GameManagerAgent::_onEnableRestStarts);
}

bool GameManagerAgent::IsFirstStart() {
    // GameManager adds 1 after a load, so a stored count of 0 reads 1 on the first start and 2 on
    // the next.
    return GameManager::Settings().StartsCount == 1;
}

void GameManagerAgent::OnWake() {
    if (SaveManager::HasLoaded()) {
        RaiseAwake();
        return;
    }
    SaveManager::OnLoaded.Add(this, [this] {
        RaiseAwake();
        // OnEnable raised nothing before the load, so it is run again here. A component disabled
        // at this moment gets its event when it is next enabled.
        if (IsActiveAndEnabled()) {
            OnEnable();
        }
    });
}

void GameManagerAgent::OnEnable() {
    if (SaveManager::HasLoaded()) {
        IsFirstStart() ? _onEnableFirstStart() : _onEnableRestStarts();
    }
}

} // namespace bb
