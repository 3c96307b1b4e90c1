#pragma once

#include <vector>

#include "character/Input/ActorInput.h"
#include "engine/scene/Component.h"

namespace bb {

class ActorController;
class ActorControllerByDragInput;
class ActorInputUIJoystick;
class Image;
class LinearLayout;
class Sprite;
class UIPointerDownAndUp;

// The on-screen buttons, for players who chose them over gestures. A dive control replaces them while dragging steers.
class ActorInputUI final : public Component {
public:
    static void Describe(Type<ActorInputUI>& type);

private:
    // A length of game time that each co_await counts anew from its own start.
    struct DelayWait {
        double Length = 0;
        Wait operator co_await() const { return Seconds(Length); }
    };

    void OnWake() override;
    void OnEnable() override { ApplyLayout(); }
    // The buttons act on the press; a hold glides through the gesture recogniser.
    void OnUpHeld(bool held);
    void OnDownHeld(bool held);
    void OnRightHeld(bool held);
    void OnActorPlaced(ActorController& actor);
    void OnActorUnplaced();
    void ApplyLayout();
    void ShowControls() const;
    void ShowOnDownButton(Sprite* sprite) const;
    void SetDiving(bool diving);
    Routine DiveDelayed();

    Ref<LinearLayout> _mainLayoutGroup;
    std::vector<Ref<Object>> _defaultInputs;
    std::vector<Ref<Object>> _diveInputs;
    Ref<ActorInputUIJoystick> _diveUI;
    Ref<UIPointerDownAndUp> _up;
    Ref<UIPointerDownAndUp> _down;
    Ref<UIPointerDownAndUp> _right;
    Ref<Image> _downImage;
    Ref<Sprite> _slideSprite;
    Ref<Sprite> _slamSprite;
    float _diveUIDelay = 0.1f;

    Ref<ActorInput> _input;
    Ref<ActorControllerByDragInput> _dragInput;
    Ref<ActorController> _actorController;
    ActorInput::InputMode _mode = ActorInput::InputMode::Gestures;
    // Set once a character is placed: only then does enabling lay the controls out.
    bool _refreshOnEnable = false;
    bool _active = false; // the buttons steer
    bool _diving = false;
    RoutineHandle _diveDelayed;
    DelayWait _diveWait;
};

} // namespace bb
