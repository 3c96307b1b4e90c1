#pragma once

#include <vector>

#include "engine/animation/Ease.h"
#include "engine/animation/skeleton/AnimationRef.h"
#include "screens/results/ViewWinPhase.h"

namespace bb {

class Graphic;
class Image;
class SkeletonGraphic;
class SoundGroup;

// Lets the decorations found in the run pop out of a gift box.
class ViewWinPhaseDecor final : public ViewWinPhase {
public:
    static constexpr const char* HOME_HIGHLIGHT_KEY = "HomeHighlight";

    static void Describe(Type<ViewWinPhaseDecor>& type);

    void Setup() override;
    // Fills the slots as it finds out.
    bool ShouldShow() override;

private:
    void OnDisable() override;
    void Begin() override;
    void ShowDecorations();
    Routine FlyOut();
    void Highlight();

    Ref<SkeletonGraphic> _box;
    AnimationRef _idle;
    AnimationRef _open;
    float _delayShow = 0.5f;
    // Each is the child of its slot.
    std::vector<Ref<Image>> _objects;
    float _flyDuration = 0.5f;
    Ease _xEase = Ease::OutQuad;
    Ease _yEase = Ease::OutBack;
    Ref<SoundGroup> _showAudio;
    std::vector<Ref<Graphic>> _highlightGraphics;
    // Pulses, the first time ever.
    Ref<Graphic> _highlightButton;
};

} // namespace bb
