#pragma once

#include "foundation/Possession/Possession.h"

namespace bb {

// A lesson or a hint. The amount owned says how far the player has come with it.
class HelpInfo final : public ScriptableWithID, public IPossession {};

} // namespace bb
