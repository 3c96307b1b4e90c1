#pragma once

#include "engine/scene/Component.h"

namespace bb {

// Marks a scene as a level.
class Level final : public Component {};

} // namespace bb
