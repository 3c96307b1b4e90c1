#pragma once

#include "customisation/Cosmetics/CosmeticsInfo.h"
#include "engine/scene/Component.h"

namespace bb {

class AnimatedSkeleton;
class SkeletonAnimation;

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
    virtual AnimatedSkeleton* DressedSkeleton() const = 0;
    // The skin that a skeleton shows until it is dressed.
    virtual std::string BaseSkinName(const SkeletonData& data) const = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    void SetDataAsset(SkeletonData* data);

    Ref<ActorInfo> _actorInfo;
    CosmeticsList _cosmeticsInfos;
};

// Dresses a skeleton on a screen.
class ActorCosmeticsForImage final : public ActorCosmetics {
private:
    AnimatedSkeleton* DressedSkeleton() const override;
    std::string BaseSkinName(const SkeletonData& data) const override;
};

// Dresses a skeleton in the world.
class ActorCosmeticsForSprite final : public ActorCosmetics {
public:
    SkeletonAnimation* Skeleton() const;

private:
    AnimatedSkeleton* DressedSkeleton() const override;
    std::string BaseSkinName(const SkeletonData& data) const override;
};

} // namespace bb
