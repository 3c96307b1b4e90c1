#pragma once

#include "customisation/Cosmetics/CosmeticsInfoCollection.h"
#include "engine/core/Task.h"
#include "levels/tutorial/IHelpHand.h"

namespace bb {

class ElementCosmetics;
class ElementCosmeticsBase;
class ElementCosmeticsCollection;
class GridLayout;
class SkeletonGraphic;
class ViewCosmetics;

// The wardrobe's grid of tiles and its preview character.
class ViewCosmeticsUtils {
public:
    static void Describe(Type<ViewCosmeticsUtils>& type);

    // Does not reload the grid. Without a tag all pieces are listed.
    void ChangeFilterTag(ScriptableTag* tag);
    // New things come first, then owned ones, then locked ones. Without a character, the selected one.
    void LoadCosmetics(ViewCosmetics& view, const ActorInfo* character);
    void LoadCollections(ViewCosmetics& view, const ActorInfo* character);
    void UpdateForScreenRatio() const;

    void ResetActorToDefaults() const;
    // Lets the preview react to a piece that was put on.
    void CosmeticsSetOnActor(const CosmeticsInfo* piece) const;

    Event<IHelpHandElement&> OnElementInstantiated;
    Event<IHelpHandElement&> OnElementDestroyed;
    Event<ScriptableTag*> OnFilterTagChanged;
    Event<> OnPageLoaded;
    Event<CosmeticsInfo*> OnChangeCosmetics;
    Event<CosmeticsInfoCollection*> OnChangeCosmeticsCollection;

private:
    // Empties the grid, and answers whose things to fill it with; none when there is nothing to list.
    const ActorInfo* BeginPage(const ActorInfo* character) const;
    template <class Item>
    void AddTile(const ElementCosmeticsBase& model, Item* item, ViewCosmetics& view, const Event<Item*>& onTap) const;
    void EndPage() const;

    Ref<ElementCosmetics> _template;
    Ref<ElementCosmeticsCollection> _collectionTemplate;
    Ref<GridLayout> _parent;
    Ref<SkeletonGraphic> _skeleton;
    // The tag that stands for the outfits.
    Ref<ScriptableTag> _collectionTag;
    // The outfits, for the editor's sake: the grid lists those of the cosmetics manager.
    Ref<CosmeticsInfoCollections> _allCollections;
    // A cell's width runs over its range as the screen's shape runs over its own.
    Vec2 _ratioMinMax{1.3f, 2.3f};
    Vec2 _sizeMinMax{200, 300};
    Ref<ScriptableTag> _filterTag;
};

} // namespace bb
