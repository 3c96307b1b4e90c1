#pragma once

#include "engine/scene/Component.h"

namespace bb {

class CanvasGroup;
class LayoutGroup;
class LevelInfo;
class RectTransform;
class SoundGroup;
class Text;

// A level's button on the map. A tap slides its details out; a second tap, or the details' play button, starts it.
class ButtonPlayLevelNew final : public Component {
public:
    enum class Positioning { Horizontal, Vertical };

    static constexpr float HIDE_DURATION = 0.3f;

    static void Describe(Type<ButtonPlayLevelNew>& type);

    // The one whose details are open.
    static inline Ref<ButtonPlayLevelNew> Shown;

    Event<LevelInfo&> OnDetailsShow;
    // Answering true makes the level count as locked. Asked once, when the button wakes.
    Hook<bool> ShouldOverrideUnlocked;
    // Answering true takes a tap or a play request over.
    Hook<bool> ShouldOverrideButton;

    bool IsLocked() const { return _isLocked; }
    bool IsVertical() const { return _positioning == Positioning::Vertical; }

    void ShowDetails();
    void LoadLevel();
    // Flipped details open to the left, or downwards.
    void SetFlip(bool flipped);

    // `_levelInfo` in content.
    Ref<LevelInfo> Level;

private:
    void OnWake() override;
    void SetUpLook();
    void LayOutPanel();
    void SlidePanelOut();
    void Hide();
    void HideAtOnce();
    void StopPanel();
    // The panel's anchored position at that distance along its axis.
    Vec2 PanelPoint(float offset) const;
    float Tilt() const;

    Ref<RectTransform> _panel;
    std::vector<Ref<Object>> _grayed;
    std::vector<Ref<Object>> _locked;
    std::vector<Ref<Object>> _unlocked;
    // Hidden only while the level is playable and not yet completed.
    std::vector<Ref<Object>> _completed;
    Ref<Text> _title;
    Ref<Text> _index;
    float _autoHide = 3;
    Ref<CanvasGroup> _canvasGroup;
    Ref<SoundGroup> _playSound;
    Positioning _positioning = Positioning::Horizontal;
    float _shownPosition = 28;
    float _hiddenPosition = 10;
    float _hiddenScale = 0.2f;
    float _hiddenScaleY = 0.8f;
    int _smallMargin = 3;
    int _largeMargin = 15;
    Ref<LayoutGroup> _layoutGroup;
    DesignerEvent _onLevelLoad;
    bool _isFlipped = false;
    bool _isLocked = false;
    // Set for a playable level not yet completed, which alone hides the completion marks.
    bool _isCompleted = false;
};

} // namespace bb
