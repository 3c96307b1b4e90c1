#pragma once

#include "character/Jiggler/Jiggler.h"
#include "engine/scene/Component.h"

namespace bb {

class ActorCosmetics;
class ActorInfo;

// Makes a character on a screen follow the player's selection, and wobble when that or any outfit changes.
class ActorSynced final : public Component {
public:
    static void Describe(Type<ActorSynced>& type);

    void ChangeActor(bb::ActorInfo* character);
    void DoChangeEffect();
    bb::ActorCosmetics* ActorCosmetics() const { return _cosmetics; }

    bool LiveUpdate = true;
    Ref<bb::ActorInfo> ActorInfo;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnSelectionChanged(int index);
    Task<> ShowSoon(Ref<bb::ActorInfo> character);

    // The first enabling, which is the scene's own, does not look at the selection.
    bool _ignoreFirst = true;
    bool _selectedActorAtStart = false;
    Ref<bb::ActorCosmetics> _cosmetics;

    bool _first = false;
    double _lastChangeEvent = 0;
    Jiggler::Options _jigglerOptions;
};

} // namespace bb
