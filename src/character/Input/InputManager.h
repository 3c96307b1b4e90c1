#pragma once

#include "engine/scene/Component.h"

namespace bb {

// Turns the pointer and a few keys into taps, swipes and holds. Every touch yields exactly one gesture, decided at
// the release or shortly after the press, whichever comes first.
class InputManager final : public Component {
public:
    static void Describe(Type<InputManager>& type);

    static inline Ref<InputManager> Instance;
    static inline Event<bool> OnTapUp; // true when decided while the pointer was still down
    static inline Event<> OnTapDown;
    static inline Event<> OnSwipeUp;
    static inline Event<> OnSwipeDown;
    static inline Event<> OnSwipeRight;
    static inline Event<> OnSwipeLeft;

    static inline bool Active = false;
    static inline bool IsPressed = false;
    static inline float SwipeAutoFinish = 0.1f;
    static inline float SwipeMinDistance = 15; // screen pixels

    // Switches gameplay input, and drops the gesture being tracked.
    static void SetActive(bool active);
    // The press of this frame belongs to a button, and makes no gesture.
    static void IgnorePress();
    // Whether the pointer is being held.
    static bool IsPressedDelayed();
    static void SetIsPressedTimer(bool isPressed);

    // Each raises its event, unless input is off or game time stands still.
    static void TapDown();
    static void TapUp(bool automatic);
    static void SwipeUp();
    static void SwipeDown();
    static void SwipeRight();
    static void SwipeLeft();

    float PressHoldDelay = 0.1f;

private:
    void OnWake() override;
    void OnUpdate() override;
    void CheckPointer();
    void Press();
    void Release(bool automatic);

    static inline double _isPressedStart = 0;
    static inline std::uint64_t _ignoredFrame = 0;
    bool _pressed = false; // a gesture is tracked and not yet decided
    Vec2 _pointerDown{};
    // Where the pointer was when the gesture was decided, and how far it had gone.
    Vec2 _mousePosition{};
    Vec2 _delta{};
    float _autoTimer = 0;
};

} // namespace bb
