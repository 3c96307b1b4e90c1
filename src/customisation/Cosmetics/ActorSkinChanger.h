#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace bb {

class SkeletonAnimation;
class SkeletonData;

// Names one skin of a skeleton.
class ActorSkinInfo final : public Asset {
public:
    static void Describe(Type<ActorSkinInfo>& type);
    void Check(ContentCheck& check) const override;

    std::vector<std::string> GetEnumSkins() const;

    Ref<bb::SkeletonData> SkeletonData;
    std::string SkinName;
};

// Puts a skin on a skeleton in the world, after a delay of real time.
class ActorSkinChanger final : public Component {
public:
    static void Describe(Type<ActorSkinChanger>& type);

    // Without a skin, its own.
    void ChangeSkin(ActorSkinInfo* skin);
    // Makes the skeleton on or beneath the object its own, if there is one, and changes its skin.
    void ChangeSkinOn(Object* object);

private:
    Task<> ChangeSoon(Ref<ActorSkinInfo> skin);

    float _delay = 0;
    Ref<SkeletonAnimation> _skeleton;
    Ref<ActorSkinInfo> _skin;
};

} // namespace bb
