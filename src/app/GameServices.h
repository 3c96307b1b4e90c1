#pragma once

namespace bb {

class Runtime;
struct GameOptions;

// Chooses the platform backends, and hooks up whatever starts before or just after the first scene.
void StartGameServices(Runtime& runtime, const GameOptions& options);

} // namespace bb
