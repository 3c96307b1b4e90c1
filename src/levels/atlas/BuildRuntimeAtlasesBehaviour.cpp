/*
 * Bakes the skeletons first and then the sprite renderers, each with its own pages. Sprite copies
 * already refer to their page's texture while it is still empty, so renderers can be switched over
 * before the builder is completed. BakedAssets keeps the copies and the shared material alive,
 * since the renderers hold plain pointers to them.
 */
#include "levels/atlas/BuildRuntimeAtlasesBehaviour.h"

#include "engine/animation/skeleton/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "levels/atlas/BakedAssets.h"
#include "levels/atlas/GraphicUtils.h"
#include "levels/atlas/SkeletonAtlasBuilder.h"

namespace bb {
namespace {

// A renderer without a material counts as using the default sprite shader. Any shader other than
// the default and the lit one keeps its material, though the sprite has moved to the atlas by
// then.
void ShareMaterial(SpriteRenderer& renderer, const std::shared_ptr<Material>& lit) {
    const Material* own = renderer.SharedMaterial;
    const std::string_view shader = own ? own->GetShader().Name : Shader::DEFAULT_SPRITE;
    if (shader != Shader::DEFAULT_SPRITE && shader != Shader::LIT_SPRITE) {
        Log::Info("Skipping material replacement for {} because it has a custom shader {}", renderer.GetObject().Name(),
                  shader);
        return;
    }
    renderer.SharedMaterial = lit.get();
    BakedAssets::Keep(lit, renderer);
}

void BakeSprites() {
    const auto renderers = Scenes::FindAll<SpriteRenderer>();
    std::vector<const Sprite*> sprites;
    for (const SpriteRenderer* renderer : renderers) {
        if (renderer->GetSprite()) {
            sprites.push_back(renderer->GetSprite());
        }
    }
    GraphicUtils::SortLargestFirst(sprites);
    AtlassBuilder builder;
    const auto replacements = GraphicUtils::AtlassTextures(builder, sprites, GraphicUtils::UsefulPixelsPerUnit());
    const Shader* litShader = Shader::Find(Shader::LIT_SPRITE);
    if (!litShader) {
        Log::Error("Lit shader not found");
    }
    // One material serves all the renderers. Without the lit shader this stays null, and the
    // sprites are still moved while the materials remain as they are.
    const std::shared_ptr<Material> lit = litShader ? Material::Create(*litShader) : nullptr;
    for (SpriteRenderer* renderer : renderers) {
        // A renderer without a sprite finds nothing here, because null is never a key in the
        // replacements.
        const auto found = replacements.find(renderer->GetSprite());
        if (found != replacements.end()) {
            renderer->SetSprite(found->second.get());
            BakedAssets::Keep(found->second, *renderer);
            if (lit) {
                ShareMaterial(*renderer, lit);
            }
        }
    }
    builder.Complete();
}

} // namespace

void BuildRuntimeAtlasesBehaviour::BakeSkeletons() {
    SkeletonAtlasBuilder::Bake(Scenes::FindAll<SkeletonAnimation>());
}

void BuildRuntimeAtlasesBehaviour::OnFirstFrame() {
    BakedAssets::Sweep();
    BakeSkeletons();
    BakeSprites();
}

} // namespace bb
