#pragma once

#include "screens/UI/ButtonBase.h"

namespace bb {

class LevelInfo;
class SoundGroup;

// Starts its level from the map, without details and whatever its lock.
class ButtonPlayLevel final : public Component {
public:
    static void Describe(Type<ButtonPlayLevel>& type);

    void LoadLevel();

    // `_levelInfo` in content.
    Ref<LevelInfo> Level;

private:
    Ref<SoundGroup> _playSound;
};

// Starts its level, and closes the popup that it is in.
class ButtonPlayLevelInfo final : public ButtonBase {
public:
    static void Describe(Type<ButtonPlayLevelInfo>& type);

private:
    void OnButtonClick() override;

    Ref<LevelInfo> _levelInfo;
};

// Goes on to the next level, or opens the token gate when a boss is in the way.
class ButtonNext final : public ButtonBase {
public:
    static void Describe(Type<ButtonNext>& type);

private:
    void OnButtonClick() override;

    DesignerEvent _onClick;
};

} // namespace bb
