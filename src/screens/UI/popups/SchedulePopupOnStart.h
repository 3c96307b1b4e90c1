#pragma once

#include "engine/scene/Component.h"

namespace bb {

// Shows popups in given runs of the game, one each time it is enabled.
class SchedulePopupOnStart final : public Component {
public:
    struct Module {
        static void Describe(Type<Module>& type);

        // The run, counted from 1.
        int StartsNumber = 0;
        std::string PopupName;
        float Delay = 0;
        bool Done = false;
    };

    static void Describe(Type<SchedulePopupOnStart>& type);

    void Check();

private:
    using Component::Check;

    void OnWake() override;
    void OnEnable() override { Check(); }
    void OnDisable() override { CancelAllCalls(); }

    std::vector<Module> _modules;
    int _starts = 0;
};

} // namespace bb
