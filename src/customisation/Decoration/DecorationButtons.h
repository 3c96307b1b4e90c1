#pragma once

#include "engine/scene/Component.h"

namespace bb {

// Leads from the home screen to the room and opens the decoration picker there.
class ButtonPopupDecoration final : public Component {
public:
    static void Describe(Type<ButtonPopupDecoration>& type);

    void OpenDecorationsPopup() { Open(); }

private:
    static constexpr double ROOM_DELAY = 0.2;

    // Without an owner: the button's own view is hidden meanwhile.
    static Task<> Open();
};

// Opens the decoration picker from a tap on the room, for a player who has any decoration.
class ButtonDecorationsBG final : public Component {
public:
    static void Describe(Type<ButtonDecorationsBG>& type);

    void ShowDecorations() const;
};

} // namespace bb
