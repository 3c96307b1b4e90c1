#pragma once

namespace bb {

class TypeRegistry;

// Every type that content can name: the engine's and the game's.
void RegisterGameTypes(TypeRegistry& types);

} // namespace bb
