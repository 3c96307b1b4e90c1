#pragma once

#include "engine/scene/Component.h"

namespace bb {

class ActorController;
class Popup;
class SortingGroup;

// Freezes the character in front of a lesson, and forbids pausing, until it is hidden.
class PopupTutorial final : public Component {
public:
    static void Describe(Type<PopupTutorial>& type);

    void Hide();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { ReleasePause(); }
    void Show(ActorController& actor);
    void ReleasePause();

    // The one whose hiding gives the character back.
    static inline Ref<PopupTutorial> _currentPopup;

    // That of its own object unless content names one.
    Ref<Popup> _popup;
    float _disableInput = 1;
    Ref<SortingGroup> _sortingGroup;
    int _savedSortingOrder = 0;
    Ref<ActorController> _actorController;
    bool _blocksPause = false;
};

} // namespace bb
