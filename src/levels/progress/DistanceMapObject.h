#pragma once

#include "engine/animation/Gradient.h"
#include "engine/scene/Component.h"

namespace bb {

class Checkpoint;
class DistanceMapElement;
class Image;
class Sprite;

// Gives its object a mark on the progress bar while it is enabled.
class DistanceMapObject : public Component {
public:
    // Whose distance colours the mark's progress image. None hides that image.
    enum class FillTarget { None, Player, Custom, Unchanged };

    static void Describe(Type<DistanceMapObject>& type);

    void UpdateTarget(Image* fill) const;

    Ref<Sprite> CustomUIIcon;
    Ref<DistanceMapElement> CustomUIElement;

private:
    void OnEnable() override;
    void OnDisable() override;

    FillTarget _fillTarget = FillTarget::None;
    Ref<Object> _target;
    // The colours for distances from _min to _max.
    Gradient _gradient;
    float _min = 0;
    float _max = 0;
};

// A checkpoint's mark: pale until it is passed, and large while it is the remembered one.
class DistanceMapObjectForCheckpoint final : public DistanceMapObject {
public:
    static void Describe(Type<DistanceMapObjectForCheckpoint>& type);

private:
    void OnFirstFrame() override;
    void Refresh(const Checkpoint* touched) const;

    float _selectedScale = 1.5f;
    Color _unvisitedColor = Color::White().WithAlpha(0.5f);
    Color _visitedColor = Color::White();
};

} // namespace bb
