/*
 * Declares the one call that adds the widget components to a registry.
 */
#pragma once

namespace bb {

class TypeRegistry;

void RegisterWidgetTypes(TypeRegistry& types);

} // namespace bb
