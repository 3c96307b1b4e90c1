#pragma once

#include "engine/scene/Component.h"

namespace bb {

// Gives each saved pickup of its scene that has no key one character as its key, counting up for each item in the
// order of the scene's file. Adding a pickup before others therefore shifts their keys: write out those that must last.
class SavedPickupKeys final : public Component {
public:
    static void Describe(Type<SavedPickupKeys>& type);

private:
    void OnWake() override;
};

} // namespace bb
