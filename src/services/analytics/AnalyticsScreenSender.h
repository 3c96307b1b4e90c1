#pragma once

#include "engine/scene/Component.h"

namespace bb {

// Reports a screen view when its object is shown, or hidden. It does so only while a level is current.
class AnalyticsScreenSender final : public Component {
public:
    enum class TriggerEvent { OnEnable, OnDisable };
    enum class ScreenClass { Menu, Levels, Shop, Game };
    enum class ScreenName { Title, Cave, Map, Cosmetics, Settings, Pause = 6, EndLevel, Revive, Room = 10, CrossPromo };

    static void Describe(Type<AnalyticsScreenSender>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine ReportNextFrame();
    void Report() const;

    TriggerEvent _trigger = TriggerEvent::OnEnable;
    ScreenClass _class = ScreenClass::Menu;
    // For the class Levels the level's own name is used instead.
    ScreenName _name = ScreenName::Title;
};

} // namespace bb
