#pragma once

#include "engine/scene/Component.h"
#include "levels/Level/LevelInfo.h"

namespace bb {

// When enabled in a level, hides its target in levels of one type or, inverted, in all others.
class HideByCurrentLevelInfoType final : public Component {
public:
    static void Describe(Type<HideByCurrentLevelInfoType>& type);

private:
    void OnEnable() override;

    Ref<Object> _target;
    LevelInfo::LevelType _type = LevelInfo::LevelType::Story;
    bool _inverse = false;
};

} // namespace bb
