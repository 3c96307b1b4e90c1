#pragma once

#include <optional>
#include <string>

namespace bb {

// A manager whose state is kept in one file of the save folder.
class ISavable {
public:
    virtual ~ISavable() = default;

    // The file's name.
    virtual std::string UniqueID() const = 0;
    // The JSON text to write; none leaves the file as it is.
    virtual std::optional<std::string> Save() = 0;
    // Answers false, having changed nothing, when the text cannot be understood.
    virtual bool Load(const std::string& text) = 0;
};

} // namespace bb
