/*
 * Registers the render component and asset types with the registry, and ties the global rendering
 * state to a runtime's start and shutdown.
 */
#include "engine/render/RenderTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Light2D.h"
#include "engine/render/ParallaxLayer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Rendering.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/shape/SpriteShapeController.h"
#include "engine/render/shape/SpriteShapeRenderer.h"
#include "engine/render/text/WorldText.h"
#include "engine/scene/Runtime.h"

namespace bb {

void RegisterRenderTypes(TypeRegistry& types) {
    types.Add<Camera>();
    types.Add<Font>();
    types.Add<Light2D>();
    types.Add<Material>();
    types.Add<ParallaxLayer>();
    types.Add<ParticleSystem>();
    types.Add<SortingGroup>();
    types.Add<Sprite>();
    types.Add<SpriteRenderer>();
    types.Add<SpriteShape>();
    types.Add<SpriteShapeController>();
    types.Add<SpriteShapeRenderer>();
    types.Add<WorldText>();
}

void StartRendering(Runtime& runtime) {
    // This setting is global and ReleaseDevice does not reset it, so a value from an earlier run
    // would otherwise carry over.
    Rendering::SetCapturedLayers(std::nullopt);
    runtime.AtShutdown(Rendering::ReleaseDevice);
}

} // namespace bb
