#pragma once

#include "engine/scene/Component.h"

namespace bb {

class LevelInfo;

// Readies the win view for the level that was won: its panels, and its own win template if it has one.
class ViewWin final : public Component {
public:
    static void Describe(Type<ViewWin>& type);

    static inline Ref<ViewWin> Instance;
    static inline Event<LevelInfo&> OnEnabled;

    // Whether the level after this one is a boss for which the biome's tokens are too few.
    static bool IsBossOutOfReach(const LevelInfo& level);

private:
    static constexpr float GATE_DELAY = 3;

    void OnWake() override { Instance = this; }
    void OnEnable() override { Setup(); }
    void OnDisable() override { Unsetup(); }
    void Setup();
    void Unsetup();
    void SetNext(const LevelInfo& level);
    void ShowWinTemplate(const LevelInfo& level) const;

    Ref<Object> _timePanel;
    Ref<Object> _tokensPanel;
    Ref<Object> _bossWinPanel;
    Ref<Object> _templateParent;
};

} // namespace bb
