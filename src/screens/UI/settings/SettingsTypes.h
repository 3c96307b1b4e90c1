#pragma once

namespace bb {

class TypeRegistry;

void RegisterSettingsTypes(TypeRegistry& types);

} // namespace bb
