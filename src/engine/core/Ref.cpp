/*
 * Gives each Tracked a Life whose Id starts at 1, leaving 0 for a Ref never set, and marks it dead
 * on destruction.
 */
#include "engine/core/Ref.h"

#include <stdexcept>

#include "engine/core/TypeName.h"

namespace bb {

Tracked::Tracked() {
    static std::uint64_t lastId = 0;
    _life = std::make_shared<Life>(Life{.Id = ++lastId});
}

Tracked::~Tracked() {
    Expire();
}

void ThrowMissingReference(const std::type_info& pointerType) {
    std::string name = TypeName(pointerType);
    // The type passed in is a pointer, so this drops the asterisk.
    name.pop_back();
    throw std::runtime_error("A missing or destroyed " + name + " was used");
}

} // namespace bb
