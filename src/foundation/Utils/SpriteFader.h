#pragma once

#include "engine/scene/Component.h"

namespace bb {

class Renderer;

// Fades a shape in while something is in its trigger area, and out again when it leaves.
class SpriteFader final : public Component {
public:
    static void Describe(Type<SpriteFader>& type);

private:
    static constexpr float ALPHA_PER_SECOND = 1.5f;

    void OnFirstFrame() override;
    void OnTriggerEnter(Collider&) override { FadeTo(1); }
    void OnTriggerExit(Collider&) override { FadeTo(0); }
    void FadeTo(float alpha);
    Routine Fade(float alpha);

    Ref<Renderer> _target;
    RoutineHandle _fadeCoroutine;
};

} // namespace bb
