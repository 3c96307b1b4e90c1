/*
 * Declares the single entry point through which the developer tools' components get registered.
 */
#pragma once

namespace bb {

class TypeRegistry;

void RegisterDevToolTypes(TypeRegistry& types);

} // namespace bb
