#pragma once

#include <string>
#include <vector>

#include "engine/core/Type.h"

namespace bb {

class DecorationManager;

// Turns the equipped decorations into the text of their save file, and back.
class DecorationManagerSaver {
public:
    struct DecorationManagerSave {
        static void Describe(Type<DecorationManagerSave>& type) {
            type.Field("DecorationSaves", &DecorationManagerSave::DecorationSaves);
        }

        std::vector<std::string> DecorationSaves;
    };

    explicit DecorationManagerSaver(DecorationManager& manager) : _manager(manager) {}

    std::string Save() const;
    // The first id for each slot wins; unknown and locked ones are dropped.
    bool Load(const std::string& text);

private:
    DecorationManager& _manager;
};

} // namespace bb
