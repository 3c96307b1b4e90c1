#pragma once

#include "engine/scene/Component.h"

namespace bb {

class DistanceMapObject;
class Image;
class Sprite;

// A mark on the progress bar that follows a place in the level.
class DistanceMapElement final : public Component {
public:
    static void Describe(Type<DistanceMapElement>& type);

    // Without an icon it keeps its template's.
    void Setup(Object* target, Sprite* icon, float startX, float endX);
    void SetupStartAndEnd(float startX, float endX);
    void SetupObject(DistanceMapObject* object);

    Image* Icon() const { return _icon; }
    float PositionX() const { return Position().x; }
    bool ForceSiblingIndex() const { return _forceSiblingIndex; }
    bool IsMasked() const { return _progress.Get() != nullptr; }

    // Its place on the bar, from 0 to 1.
    float Percent = 0;

private:
    void OnUpdate() override;

    Ref<Image> _icon;
    Ref<Image> _progress;
    bool _forceSiblingIndex = false; // keeps it behind the other marks
    float _startX = 0;
    float _endX = 0;
    float _currentX = 0;
    Ref<Object> _target;
    Ref<DistanceMapObject> _object;
};

} // namespace bb
