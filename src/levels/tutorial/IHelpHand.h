#pragma once

#include "engine/core/Event.h"

namespace bb {

class Button;
class ScriptableWithID;

// A tile that the hint hand can point at.
class IHelpHandElement {
public:
    virtual ~IHelpHandElement() = default;

    virtual bool IsLocked() const = 0;
    virtual ScriptableWithID* Info() const = 0;
    virtual Button* GetButton() const = 0;
};

// A screen that lists such tiles.
class IHelpHandView {
public:
    virtual ~IHelpHandView() = default;

    // For each tile, once it is set up.
    Event<IHelpHandElement&> OnElementInstantiated;
    Event<IHelpHandElement&> OnElementDestroyed;
};

} // namespace bb
