/*
 * Offers event actions that differ only in the two flags they hand to one shared helper: whether
 * the piece should be worn, and whether it goes on over what fills its slot.
 */
#pragma once

#include "engine/scene/Component.h"

namespace bb {

class CosmeticsInfo;

// Lets designer events dress the selected character.
class CosmeticsAgent final : public Component {
public:
    static void Describe(Type<CosmeticsAgent>& type);

    void SetCosmeticsOnSelectedActor(CosmeticsInfo* piece) { SetWorn(piece, true, false); }
    void SetCosmeticsOnSelectedActorForced(CosmeticsInfo* piece) { SetWorn(piece, true, true); }
    // Not forced, since AddCosmetics takes off what fills the slot only without force.
    void UnsetCosmeticsOnSelectedActor(CosmeticsInfo* piece) { SetWorn(piece, false, false); }

private:
    static void SetWorn(CosmeticsInfo* piece, bool worn, bool force);
};

} // namespace bb
