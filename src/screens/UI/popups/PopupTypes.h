#pragma once

namespace bb {

class TypeRegistry;

void RegisterPopupTypes(TypeRegistry& types);

} // namespace bb
