#pragma once

namespace bb {

class TypeRegistry;

void RegisterUiTypes(TypeRegistry& types);
// Adds the screens' input, layout and view changes to the frame loop.
void InstallUi();

} // namespace bb
