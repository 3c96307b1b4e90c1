#pragma once

#include "engine/scene/Component.h"
#include "foundation/Values/ScriptableValue.h"

namespace bb {

class LevelInfo;
class LivesHeart;

// Each attempt at a level costs a heart. While some are left, a lost run goes on from its checkpoint by itself.
class LivesHearts final : public Component {
public:
    static void Describe(Type<LivesHearts>& type);

    // Continues the current level from its checkpoint.
    void Retry();

private:
    void OnWake() override;
    void OnLevelPlayOrReplay(const LevelInfo& level);
    void OnLevelEnd(const LevelInfo& level, bool win);
    void ShowHearts(int count);

    Ref<LivesHeart> _heartTemplate;
    Ref<Object> _heartParent;
    Ref<ValueInt> _heartsValue;   // for each level
    Ref<ValueInt> _heartsCurrent; // left after this attempt
    // The characters' lives: the hearts left and this attempt, so that they send "Fail" exactly when none will follow.
    Ref<ValueInt> _livesCurrent;
    Ref<ValueBool> _isGoldenLevel;
    Ref<ValueBool> _continueSameActor;
    // The widgets shown.
    std::vector<Ref<LivesHeart>> _hearts;
};

} // namespace bb
