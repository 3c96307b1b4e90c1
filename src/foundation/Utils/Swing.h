#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace bb {

// A rope's colliders: off while the character hangs on it, and back only once they have had time to fly clear.
class Swing final : public Component {
public:
    static void Describe(Type<Swing>& type);

    void SetActive(bool active);

private:
    static constexpr float ACTIVATION_DELAY = 2;

    Routine Switch(bool active);

    std::vector<Ref<Collider>> _colliders;
    RoutineHandle _activator;
};

} // namespace bb
