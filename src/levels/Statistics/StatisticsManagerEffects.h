#pragma once

#include "engine/scene/Component.h"
#include "foundation/Utils/DictionaryForScriptableWithID.h"

namespace bb {

// Keeps, in the level's save, which of its collectables of some items have been collected.
class StatisticsManagerEffects final : public Component {
public:
    static void Describe(Type<StatisticsManagerEffects>& type);

private:
    void OnWake() override;
    void OnLevelStart();
    void OnLevelEnd();

    std::vector<Ref<ScriptableWithID>> _infosToSaveOnLevels;
    DictionaryForScriptableWithID _dictionary;
};

} // namespace bb
