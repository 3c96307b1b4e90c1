#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace bb {

class ActorEffectsSettings;

// The tester's panel. A row of hidden steps, taken in order while holding enough jam, opens it for good.
class TesterToolsInRelease final : public Component {
public:
    static constexpr const char* ACTIVE_KEY = "TesterTools";
    static constexpr int CURRENCY_AMOUNT = 10;
    static constexpr int MAXIMUM_RANK = 5;

    static void Describe(Type<TesterToolsInRelease>& type);

    static inline Ref<TesterToolsInRelease> Instance;
    // The preference has been read.
    static inline bool Loaded = false;
    static inline bool Active = false;
    // The last correct step.
    static inline int Rank = 0;

    static bool HasCurrency();

    void SetToolRank(int rank) const;
    void ResetTool() const;
    void AddFruits(int amount) const;
    void ToggleInvulnerability() const;
    void Activate(bool active) const;

    Event<bool> OnActivationChanged;

private:
    static constexpr const char* CURRENCY_NAME_JAM = "jam";
    static constexpr const char* CURRENCY_NAME_FRUIT = "fruit";

    void OnWake() override;
    void OnEnable() override { Activate(Active); }

    Ref<Object> _affectObject;
    Ref<ActorEffectsSettings> _actorEffectsSettings;
};

} // namespace bb
