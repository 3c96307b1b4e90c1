#pragma once

#include <string_view>

namespace bb {

// Passes the analytics facade an event that names the current level.
void SendLevelEvent(std::string_view id);

} // namespace bb
