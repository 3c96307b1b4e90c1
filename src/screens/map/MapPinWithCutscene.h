#pragma once

#include "engine/scene/Component.h"

namespace bb {

class Graphic;
class LevelInfo;

// On the pin of a level that opens with a cutscene, alternates a marker with another graphic.
class MapPinWithCutscene final : public Component {
public:
    static void Describe(Type<MapPinWithCutscene>& type);

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override { CancelAllCalls(); }
    void Switch(bool on, float seconds);

    Ref<Graphic> _myGraphic;
    Ref<Graphic> _otherGraphic;
    float _fadeDuration = 1;
    float _delayDuration = 1;
    Ref<LevelInfo> _info;
};

} // namespace bb
