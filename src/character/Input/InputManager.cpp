/*
 * Polls pointer and keys each update and turns them into tap and swipe events. A press is decided
 * on release or when its timer runs out, by how far the pointer travelled. `_pressed` means a
 * gesture still undecided, while IsPressed means the pointer is held and can outlast the decision.
 * Pointer and keys end in the same static methods, whose events pass through Raise.
 */
#include "character/Input/InputManager.h"

#include "engine/input/Input.h"

namespace bb {

namespace {

constexpr int WAKE_ORDER = -999;

template <class... Args>
void Raise(const Event<Args...>& event, Args... args) {
    // Events are dropped while input is off or game time stands still; keys have no other gate.
    if (InputManager::Active && Time::Scale() > 0) {
        event(args...);
    }
}

void CheckKeys() {
    if (Input::KeyWentDown(Key::W) || Input::KeyWentDown(Key::UpArrow)) {
        InputManager::SwipeUp();
    }
    if (Input::KeyWentDown(Key::S) || Input::KeyWentDown(Key::DownArrow)) {
        InputManager::SwipeDown();
    }
    if (Input::KeyWentDown(Key::Space) || Input::KeyWentDown(Key::D) || Input::KeyWentDown(Key::RightArrow)) {
        InputManager::SwipeRight();
    }
}

void Decide(Vec2 travel, bool automatic) {
    // A travel of exactly the minimum is still a tap. Beyond it the longer axis wins: (30, -40) is
    // a swipe down, and a tie such as (40, 40) goes sideways, here right.
    if (glm::length(travel) <= InputManager::SwipeMinDistance) {
        InputManager::TapUp(automatic);
    } else if (std::abs(travel.y) > std::abs(travel.x)) {
        travel.y < 0 ? InputManager::SwipeDown() : InputManager::SwipeUp();
    } else {
        travel.x < 0 ? InputManager::SwipeLeft() : InputManager::SwipeRight();
    }
}

} // namespace

void InputManager::Describe(Type<InputManager>& type) {
    type.WakeOrder(WAKE_ORDER).Field("PressHoldDelay", &InputManager::PressHoldDelay);
}

void InputManager::SetActive(bool active) {
    if (Instance) {
        Instance->_pressed = false;
    }
    Active = active;
}

void InputManager::IgnorePress() {
    // Works only for a press that begins in this very frame, and only if called before
    // CheckPointer runs in it.
    _ignoredFrame = Time::Frame();
}

bool InputManager::IsPressedDelayed() {
    // A start of 0 means that no hold is being timed.
    return Instance && IsPressed && _isPressedStart > 0 && Time::Now() - _isPressedStart > Instance->PressHoldDelay;
}

void InputManager::SetIsPressedTimer(bool isPressed) {
    _isPressedStart = isPressed ? Time::Now() : 0;
}

void InputManager::TapDown() {
    Raise(OnTapDown);
}

void InputManager::TapUp(bool automatic) {
    Raise(OnTapUp, automatic);
}

void InputManager::SwipeUp() {
    Raise(OnSwipeUp);
}

void InputManager::SwipeDown() {
    Raise(OnSwipeDown);
}

void InputManager::SwipeRight() {
    Raise(OnSwipeRight);
}

void InputManager::SwipeLeft() {
    Raise(OnSwipeLeft);
}

void InputManager::OnWake() {
    Instance = this;
}

void InputManager::OnUpdate() {
    // A press at time 0 would store 0 as its start and look like no hold at all.
    if (Active && Time::Now() > 0) {
        CheckPointer();
    }
    CheckKeys();
}

void InputManager::CheckPointer() {
    // Down is handled before up, so a press and release within one frame still make a tap.
    if (Input::PointerWentDown() && Time::Frame() != _ignoredFrame) {
        Press();
    }
    if (Input::PointerWentUp()) {
        Release(false);
    }
    if (_pressed && _autoTimer > 0) {
        _autoTimer -= Time::Delta();
        if (_autoTimer <= 0) {
            Release(true);
        }
    }
}

void InputManager::Press() {
    // Closes a press whose release was not seen, such as one let go while input was off.
    if (_pressed || IsPressed) {
        Release(false);
    }
    SetIsPressedTimer(true);
    IsPressed = true;
    _pressed = true;
    _pointerDown = Input::PointerPosition();
    TapDown();
    _autoTimer = SwipeAutoFinish;
}

// An automatic decision leaves the pointer down, and starts the measurement of the hold again.
void InputManager::Release(bool automatic) {
    // If a press at 10.0 is decided automatically at 10.2, a hold delay of 0.1 is counted from
    // 10.2, not from 10.0.
    SetIsPressedTimer(automatic);
    IsPressed = automatic;
    // After an automatic decision the real release finds this false and raises no second gesture.
    if (_pressed) {
        _pressed = false;
        _mousePosition = Input::PointerPosition();
        _delta = _mousePosition - _pointerDown;
        Decide(_delta, automatic);
    }
}

} // namespace bb
