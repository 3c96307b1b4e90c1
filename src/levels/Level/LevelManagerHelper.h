#pragma once

#include "engine/scene/Component.h"

namespace bb {

class LevelManager;

// Reports a level that failed to download or load, and takes the player home.
class LevelManagerHelper final : public Component {
public:
    static void Describe(Type<LevelManagerHelper>& type);

private:
    void OnWake() override;

    Ref<LevelManager> _manager;
};

} // namespace bb
