#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "engine/ui/UiState.h"

namespace bb {

class SoundGroup;

enum class Visibility { Visible, NotVisible, Hiding, Showing };
enum class PanelAction { Show, Hide };

// A fade in real time. The container also moves between its place and the given scale and offset.
struct PanelAnimation {
    static void Describe(Type<PanelAnimation>& type);

    float StartDelay = 0;
    float Duration = 0;
    float Scale = 1;
    Vec2 Offset{};
    Ref<SoundGroup> Sound;
};

// Base of views and popups: a piece of screen that comes and goes with an animation, and takes no input while it goes.
// Drawn into a window, it waits a few frames at most for its pictures to be made ready before it starts to show, so
// that the frame that first shows it need not make them all.
class AnimatedPanel : public UiModifier {
public:
    static void Describe(Type<AnimatedPanel>& type);

    Visibility GetVisibility() const { return _visibility; }
    // Showing or visible.
    bool IsShown() const { return _visibility == Visibility::Visible || _visibility == Visibility::Showing; }
    void Show(bool instant = false);
    void Hide(bool instant = false);
    void Modify(UiState& state) const override;

    PanelAnimation ShowAnimation;
    PanelAnimation HideAnimation;
    // Raised as the animation starts.
    DesignerEvent OnShow;
    DesignerEvent OnHide;

protected:
    virtual void PrepareToShow() = 0;
    virtual void Announce(PanelAction action) = 0;
    virtual void OnHidden() = 0;
    Object& Container() const { return _container ? *_container : GetObject(); }

private:
    void OnUpdate() final;
    void Begin(Visibility state, bool instant);
    void Animate(bool toTheEnd);
    const PanelAnimation& RunningAnimation() const;

    Ref<Object> _container;
    Visibility _visibility = Visibility::NotVisible;
    float _elapsed = 0;
    float _opacity = 0;
    float _startOpacity = 0;
    // While it waits for its pictures: the frames drawn when it began, and those it has waited.
    std::optional<std::pair<std::uint64_t, int>> _waiting;
};

} // namespace bb
