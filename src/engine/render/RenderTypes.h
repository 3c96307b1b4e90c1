#pragma once

namespace bb {

class Runtime;
class TypeRegistry;

void RegisterRenderTypes(TypeRegistry& types);
// Has the engine free the graphics device at its end. Must follow the start of the window.
void StartRendering(Runtime& runtime);

} // namespace bb
