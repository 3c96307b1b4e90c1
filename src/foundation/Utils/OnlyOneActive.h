#pragma once

#include <map>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/Utils/ScriptableWithID.h"

namespace bb {

// Of the enabled members that share a key, only the latest is shown; the others shrink away until it goes.
class OnlyOneActive final : public Component {
public:
    static void Describe(Type<OnlyOneActive>& type);

    bool IsActive() const { return GetObject().IsActiveSelf(); }
    void SetActive(bool active);
    void SetActiveDelayed();
    void SetInactiveDelayed();

private:
    static constexpr float DURATION = 0.3f;

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void StopChanging();

    // Each group's members; the last is the one shown.
    static inline std::map<Ref<ScriptableTag>, std::vector<Ref<OnlyOneActive>>> Dictionary;

    Ref<ScriptableTag> _key;
    Vec2 _scale{1, 1};
};

} // namespace bb
