#pragma once

#include "engine/content/AssetReference.h"
#include "foundation/Possession/Possession.h"

namespace bb {

// A cutscene that opens or closes a level. It is played while it is locked: unlocked means seen.
class CutsceneInfo final : public ScriptableWithID, public IPossession {
public:
    static void Describe(Type<CutsceneInfo>& type) {
        type.Base<ScriptableWithID>()
            .Field("_sceneReference", &CutsceneInfo::ClipReference)
            .Field("_analyticsScreenName", &CutsceneInfo::AnalyticsScreenName);
    }

    void AddDependencies(std::vector<std::string>& keys) const { keys.push_back(ClipReference.RuntimeKey()); }

    SceneReference ClipReference;
    std::string AnalyticsScreenName;
};

} // namespace bb
