#pragma once

#include "engine/scene/Component.h"

namespace bb {

// Asks whether to quit the game. Only desktops can.
class QuitApplication final : public Component {
public:
    static void Describe(Type<QuitApplication>& type) { type.Action("Quit", &QuitApplication::Quit); }

    void Quit() const;
};

} // namespace bb
