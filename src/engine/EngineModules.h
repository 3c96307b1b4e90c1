#pragma once

namespace bb {

class Runtime;

// Adds every engine module's frame steps and clean-up. Opens no window and no sound device.
void StartEngineModules(Runtime& runtime);

} // namespace bb
