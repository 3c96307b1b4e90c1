/*
 * Rethrows the exception in flight to learn its type, so it must be called while one is being
 * handled; with none active, the bare throw would end the program.
 */
#include "engine/core/Guard.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace bb {

void LogCurrentException(const Tracked* culprit) {
    const std::string where = culprit ? " in " + TypeName(typeid(*culprit)) : "";
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Error("Exception{}: {}", where, error.what());
    } catch (...) {
        Log::Error("Exception{}", where);
    }
}

} // namespace bb
