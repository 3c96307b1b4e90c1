#pragma once

#include <functional>

#include "engine/animation/skeleton/Rig.h"
#include "engine/scene/Asset.h"

namespace bb {

// A cut-out skeleton as content describes it (docs/skeletons.md). One with a Base starts as a copy of that.
class SkeletonData final : public Asset, public Rig {
public:
    static void Describe(Type<SkeletonData>& type);
    void OnLoaded() override;

    // Generous: holds the pictures in any ordinary pose. In art units.
    const Rect& Reach() const { return _reach; }
    // Those of all skins, each once.
    std::vector<Ref<Sprite>> Pictures() const;
    // The same skeleton with other pictures. The caller keeps it, and them, alive.
    std::shared_ptr<SkeletonData> CopyWithPictures(const std::function<Ref<Sprite>(Sprite&)>& replace) const;

private:
    void MeasureReach();

    Ref<SkeletonData> _base;
    // As written, until the asset has loaded.
    Data _bones;
    Data _slots;
    Data _skins;
    Data _animations;
    Data _ambient;
    Rect _reach;
};

} // namespace bb
