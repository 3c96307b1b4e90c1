#pragma once

#include <string>
#include <typeinfo>

namespace bb {

// The name that content and log lines use for a type: as written in the code, without its namespaces.
std::string TypeName(const std::type_info& type);

} // namespace bb
