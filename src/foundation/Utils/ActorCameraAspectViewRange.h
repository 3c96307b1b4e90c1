#pragma once

#include "engine/scene/Component.h"

namespace bb {

// Records, for whoever lays out a level, the corners of what the camera sees around the character.
class ActorCameraAspectViewRange final : public Component {
public:
    static void Describe(Type<ActorCameraAspectViewRange>& type);

private:
    Vec2 _topLeft{};
    Vec2 _topRight{};
    Vec2 _bottomLeft{};
    Vec2 _bottomRight{};
};

} // namespace bb
