#pragma once

#include "engine/scene/Component.h"

namespace bb {

// Marks an object as a command for creatures.
class EntityCommand final : public Component {};

} // namespace bb
