/*
 * Hooks the engine's modules into the runtime and the frame loop, some by adding a step directly
 * and the others through their own install or start call.
 */
#include "engine/EngineModules.h"

#include "engine/animation/CameraBrain.h"
#include "engine/animation/Tweens.h"
#include "engine/animation/skeleton/AnimatedSkeleton.h"
#include "engine/audio/AudioModule.h"
#include "engine/content/Content.h"
#include "engine/core/FrameLoop.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/Runtime.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/UiModule.h"

namespace bb {

void StartEngineModules(Runtime& runtime) {
    // Modules are cleaned up in the reverse of this order.
    runtime.AtShutdown([] { Preferences::Save(); });
    // Preferences are also saved on pause, which covers a process that ends while paused and never
    // reaches shutdown. The shutdown save is registered first and so runs last, after the other
    // modules' clean-up.
    runtime.OnPause.Add([] { Preferences::Save(); });
    FrameLoop::Add(Phase::Input, "Read input", &Input::BeginFrame);
    Tweens::Install();
    CameraBrain::Install();
    FrameLoop::Add(Phase::Animation, "Advance skeletons", &AnimatedSkeleton::AdvanceAll);
    Content::Start(runtime);
    Physics::Install();
    StartRendering(runtime);
    InstallUi();
    StartAudio(runtime);
}

} // namespace bb
