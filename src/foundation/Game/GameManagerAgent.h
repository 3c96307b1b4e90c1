#pragma once

#include "engine/scene/Component.h"

namespace bb {

// Raises designer events that depend on whether this is the game's first start. It waits for the saves to load.
class GameManagerAgent final : public Component {
public:
    static void Describe(Type<GameManagerAgent>& type);

    static bool IsFirstStart();

private:
    void OnWake() override;
    void OnEnable() override;
    void RaiseAwake() const { IsFirstStart() ? _onAwakeFirstStart() : _onAwakeRestStarts(); }

    DesignerEvent _onAwakeFirstStart;
    DesignerEvent _onAwakeRestStarts;
    DesignerEvent _onEnableFirstStart;
    DesignerEvent _onEnableRestStarts;
};

} // namespace bb
