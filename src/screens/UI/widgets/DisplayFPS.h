#pragma once

#include "engine/scene/Component.h"

namespace bb {

class Text;

// Shows the frames per second, averaged over short windows of real time.
class DisplayFPS final : public Component {
public:
    static void Describe(Type<DisplayFPS>& type);

private:
    void OnFirstFrame() override;
    void OnUpdate() override;

    Ref<Text> _text;
    float _updatesPerSecond = 4;
    int _frameCount = 0;
    float _deltaTime = 0;
    float _fps = 0;
    // The window over which the frames are counted.
    float _whenToUpdate = 0;
};

} // namespace bb
