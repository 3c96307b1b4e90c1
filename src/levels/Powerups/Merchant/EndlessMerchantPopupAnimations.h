/*
 * Ties the merchant's entrance and exit to designer events: OnAppear is raised from the
 * component's first-frame hook, while OnDisappear waits for a call to OnMerchantDisappear.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/DesignerEvent.h"

namespace bb {

class SkeletonGraphic;
class SoundGroup;

// Lets content play the merchant's animations and voice.
class EndlessMerchantPopupAnimations final : public Component {
public:
    static void Describe(Type<EndlessMerchantPopupAnimations>& type);

    void OnMerchantDisappear() const { OnDisappear(); }
    void ChangeAnimationState(const std::string& name);
    void ChangeAnimationStateLooped(const std::string& name);
    void PlayAudioHere(SoundGroup* group) const;

    DesignerEvent OnAppear;
    DesignerEvent OnDisappear;

private:
    void OnFirstFrame() override { OnAppear(); }

    Ref<SkeletonGraphic> _wizardSkeleton;
};

} // namespace bb
