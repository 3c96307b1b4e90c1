#pragma once

#include "engine/scene/Component.h"

namespace bb {

class ButtonPlayLevelNew;
class LevelInfo;
class Text;

// Shows how many of its biome's tokens a boss level still needs, and meanwhile turns a tap into the token gate.
class MapBossPin final : public Component {
public:
    static void Describe(Type<MapBossPin>& type);

private:
    void OnFirstFrame() override;
    Task<> UpdateTokens();
    bool OverrideButton();

    Ref<ButtonPlayLevelNew> _buttonPlay;
    // Its parent is the whole display.
    Ref<Text> _amount;
    Ref<Text> _needed;
    // Shown while the level is open but tokens are missing.
    Ref<Object> _unaccessable;
    Ref<LevelInfo> _levelInfo;
};

} // namespace bb
