/*
 * Copies skeleton data so that its pictures lie on shared atlas pages, and starts skeletons on the
 * copies. Bake first looks in _prepared for what Prepare made, and otherwise makes copies with one
 * builder for the whole call. _prepared holds weak pointers, so products last only while a holder
 * or skeleton passed to BakedAssets::Keep, or a running call, still has them.
 */
#include "levels/atlas/SkeletonAtlasBuilder.h"

#include <algorithm>

#include "engine/render/Rendering.h"
#include "levels/atlas/BakedAssets.h"
#include "levels/atlas/GraphicUtils.h"

namespace bb {
namespace {

// Valid and Place both go through this, so the size that is tested is that of the texture that
// gets packed.
const TexturePtr& OwnTexture(const Sprite& picture) {
    return picture.Original() ? picture.Original() : picture.GetTexture();
}

} // namespace

std::map<Ref<const SkeletonData>, std::weak_ptr<SkeletonAtlasBuilder::Products>> SkeletonAtlasBuilder::_prepared;

void SkeletonAtlasBuilder::Bake(std::span<SkeletonAnimation* const> skeletons) {
    AtlassBuilder pages;
    SkeletonAtlasBuilder builder(pages);
    for (SkeletonAnimation* skeleton : skeletons) {
        if (!skeleton || !skeleton->GetData()) {
            continue;
        }
        SkeletonData& source = *skeleton->GetData();
        const auto prepared = _prepared.find(Ref<const SkeletonData>(&source));
        if (const std::shared_ptr<Products> made = prepared != _prepared.end() ? prepared->second.lock() : nullptr) {
            // The entry exists because Prepare calls GetReplacements for this data before it
            // stores the products. It is null when the data was not valid, and the skeleton then
            // starts on its source.
            const std::shared_ptr<SkeletonData>& replacement = made->_replacements.at(&source);
            skeleton->Initialize(replacement ? replacement.get() : &source);
            BakedAssets::Keep(made, *skeleton);
        } else {
            skeleton->Initialize(&builder.GetReplacements(source));
            BakedAssets::Keep(builder._products, *skeleton);
        }
    }
    pages.Complete();
}

void SkeletonAtlasBuilder::Prepare(SkeletonData& data, const Tracked& holder) {
    // Drops entries whose data is gone or whose products nothing keeps, so that the map does not
    // grow from level to level.
    std::erase_if(_prepared, [](const auto& entry) { return !entry.first || entry.second.expired(); });
    const Ref<const SkeletonData> key(&data);
    std::shared_ptr<Products> made = _prepared.contains(key) ? _prepared.at(key).lock() : nullptr;
    if (!made) {
        AtlassBuilder pages;
        SkeletonAtlasBuilder builder(pages);
        builder.GetReplacements(data);
        pages.Complete();
        made = builder._products;
        _prepared[key] = made;
    }
    BakedAssets::Keep(made, holder);
    std::set<const Texture*> pages;
    for (const auto& [source, copy] : made->Pictures) {
        // Many pictures can share a page; the set lets each page be announced once.
        if (pages.insert(copy->GetTexture().get()).second) {
            Rendering::Expect(copy->GetTexture(), holder);
        }
    }
}

bool SkeletonAtlasBuilder::Valid(const SkeletonData& data) {
    return std::ranges::all_of(data.Pictures(), [](const Sprite* picture) {
        return std::max(OwnTexture(*picture)->Width(), OwnTexture(*picture)->Height()) <= MAX_PICTURE_SIDE;
    });
}

SkeletonData& SkeletonAtlasBuilder::GetReplacements(SkeletonData& source) {
    const auto [entry, isNew] = _products->_replacements.try_emplace(&source);
    // Data that is not valid leaves a null entry, so its pictures are measured once per builder.
    if (isNew && Valid(source)) {
        entry->second = source.CopyWithPictures([this](Sprite& picture) { return Ref(&Place(picture)); });
    }
    return entry->second ? *entry->second : source;
}

Sprite& SkeletonAtlasBuilder::Place(Sprite& picture) {
    std::unique_ptr<Sprite>& copy = _products->Pictures[&picture];
    if (copy) {
        return *copy;
    }
    const TexturePtr& texture = OwnTexture(picture);
    // Takes no more pixels than the texture has. With 100 useful pixels per unit, a picture 2
    // units wide gets 200 pixels from a 400 pixel texture, at 100 pixels per unit; a 150 pixel
    // texture stays at 150, at 75 per unit.
    const Vec2 size = glm::min(texture->Size(), picture.WorldSize() * GraphicUtils::UsefulPixelsPerUnit());
    const AtlasSlot slot = _atlasBuilder.CreateSprite(texture, RoundToInt(size.x), RoundToInt(size.y));
    copy = Sprite::Create(picture.AssetName(), slot.Page, slot.FromBottom(), picture.Pivot(),
                          size.x / picture.WorldSize().x);
    copy->MarkAsCopyOf(picture);
    return *copy;
}

} // namespace bb
