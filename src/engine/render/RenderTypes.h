#pragma once

namespace bb {

class TypeRegistry;

void RegisterRenderTypes(TypeRegistry& types);

} // namespace bb
