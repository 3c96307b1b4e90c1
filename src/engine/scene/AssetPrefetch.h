#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Data.h"

namespace bb {

// Builds the assets that the texts in some content name, and those that they name in turn, deepest first and a piece
// at a time, so that a load can spread over frames what building them would do in one.
class AssetPrefetch {
public:
    // Starts on the texts in `content`, which must outlive what follows.
    void Begin(const Data& content);
    // Reads one asset's description or builds one asset; false when there is nothing left to do.
    bool Next();

private:
    struct Named {
        std::string Name;
        std::optional<Data> Description;
        std::vector<const std::string*> Texts;
        std::size_t Seen = 0;
    };

    bool IsUnderWay(const std::string& name) const;

    // Each names the next; the first is the content begun on, and has no name. Held apart, as the texts point into
    // the descriptions.
    std::vector<std::unique_ptr<Named>> _underWay;
};

} // namespace bb
