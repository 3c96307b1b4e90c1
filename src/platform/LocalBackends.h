#pragma once

namespace bb {

// Chooses, for every outside service, the backend that stays on this machine.
void UseLocalBackends();

} // namespace bb
