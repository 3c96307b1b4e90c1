#pragma once

#include "engine/scene/Component.h"

namespace bb {

// Base of the components that, when enabled, show one set of objects or the other by some condition.
class SetActiveBy : public Component {
public:
    static void Describe(Type<SetActiveBy>& type);

    virtual bool IsActive() const = 0;
    void SetActive(bool active) const;

protected:
    void OnEnable() override { SetActive(IsActive()); }

private:
    std::vector<Ref<Object>> _activeObjects;
    std::vector<Ref<Object>> _inactiveObjects;
};

class SetActiveByInternetAvailability final : public SetActiveBy {
public:
    bool IsActive() const override;
};

} // namespace bb
