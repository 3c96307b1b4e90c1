#pragma once

#include "customisation/Cosmetics/CosmeticsInfo.h"
#include "engine/scene/Component.h"

namespace bb {

class AnimatedSkeleton;
class SkeletonAnimation;
class SkeletonGraphic;

// Dresses the skeleton on or beneath its object as one character in a list of outfit pieces.
class ActorCosmetics : public Component {
public:
    static void Describe(Type<ActorCosmetics>& type);
    // The data of the skeleton on the character's template.
    static SkeletonData* GetDataAsset(const ActorInfo* character);

    ActorInfo* GetActorInfo() const { return _actorInfo; }
    // Switches to the character unless it is shown already, and raises OnActorInfoChanged either way.
    void ChangeActorInfo(ActorInfo* character);
    virtual void SetActorInfo(ActorInfo* character, bool force);
    // Shows exactly these; of two for one slot, the later. A piece that does not fit leaves everything as it was.
    virtual void ChangeCosmetics(const CosmeticsList& pieces);

    Event<const CosmeticsList&> OnCosmeticsListChanged;
    Event<> OnActorInfoChanged;
    // Follows what the manager says is worn, in place of the pieces set in the content.
    bool LiveUpdate = true;

protected:
    // The skeleton dressed, and its data.
    virtual AnimatedSkeleton* _skeleton() = 0;
    virtual SkeletonData* _dataAsset() = 0;
    // Makes what was put on count at once.
    virtual void UpdateSkeleton() = 0;
    // Sets the skeleton up afresh with this data, in its base skin.
    virtual void SetDataAsset(SkeletonData* data) = 0;

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<ActorInfo> _actorInfo;
    CosmeticsList _cosmeticsInfos;
};

// Dresses a skeleton on a screen, the one on its object or beneath it when it wakes.
class ActorCosmeticsForImage final : public ActorCosmetics {
private:
    void OnWake() override;
    AnimatedSkeleton* _skeleton() override;
    SkeletonData* _dataAsset() override;
    void UpdateSkeleton() override;
    void SetDataAsset(SkeletonData* data) override;

    Ref<SkeletonGraphic> _skeletonGraphic;
};

// Dresses a skeleton in the world, the one on its object or beneath it, looked for until found.
class ActorCosmeticsForSprite final : public ActorCosmetics {
public:
    SkeletonAnimation* Skeleton();

private:
    void OnDestroy() override { _isDestroying = true; }
    AnimatedSkeleton* _skeleton() override;
    SkeletonData* _dataAsset() override;
    void UpdateSkeleton() override;
    void SetDataAsset(SkeletonData* data) override;

    Ref<SkeletonAnimation> _skeletonAnimation;
    bool _isDestroying = false;
};

} // namespace bb
