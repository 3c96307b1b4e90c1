#pragma once

#include <vector>

#include "engine/animation/Gradient.h"
#include "engine/scene/Component.h"

namespace bb {

class ActorKill;
class ActorPlaceLocal;
class DistanceMapDetailsElement;
class LevelInfo;

// One death: the x and the name of the hazard.
struct DistanceMapDetailsSaveStruct {
    static void Describe(Type<DistanceMapDetailsSaveStruct>& type);

    float Value = 0;
    std::string Description;
};

// The deaths in one level, in the order they happened.
struct DistanceMapDetailsSave {
    static void Describe(Type<DistanceMapDetailsSave>& type);

    std::vector<DistanceMapDetailsSaveStruct> Deaths;
};

// For level designers, in debug builds only: colours sections of the progress bar by the deaths that happened there.
class DistanceMapDetails final : public Component {
public:
    static constexpr const char* SAVE_KEY = "DMDetails";

    static void Describe(Type<DistanceMapDetails>& type);

    // Forgets the deaths of every level.
    void Clear();

    int Resolution = 20;
    float LevelBeginning = 0;
    float LevelLength = 0;

private:
    void OnWake() override;
    void OnDestroy() override;
    void OnActorPlaced();
    void OnActorKilled(const ActorKill& hazard);
    void Load();
    void BuildSections();
    void Refresh();
    // Makes an empty record when the level has none.
    DistanceMapDetailsSave& RecordOf(LevelInfo& level);

    Ref<DistanceMapDetailsElement> _template;
    Ref<Object> _parent;
    int _maxDeathRelevance = 10; // the count that takes the gradient's last colour
    Color _noDeathsColor;
    Gradient _deathsGradient;

    bool _isRecording = false;
    Ref<ActorPlaceLocal> _actorPlacer; // of the running level
    Ref<LevelInfo> _currentLevel;      // from the character's placing to the unload
    OrderedMap<Ref<LevelInfo>, DistanceMapDetailsSave> _dictionary;
    std::vector<Ref<DistanceMapDetailsElement>> _elements;
};

} // namespace bb
