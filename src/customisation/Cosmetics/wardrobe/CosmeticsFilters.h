#pragma once

#include "engine/scene/Component.h"

namespace bb {

class ScriptableTag;
class Toggle;
class ViewCosmetics;

// A tab of the wardrobe: switching it on lists the things of its tag.
class ToggleChangeCosmeticsFilter final : public Component {
public:
    static void Describe(Type<ToggleChangeCosmeticsFilter>& type);

    ScriptableTag* Tag() const { return _tag; }
    Toggle* GetToggle() const { return _toggle; }

private:
    void OnWake() override;

    Ref<Toggle> _toggle;
    Ref<ScriptableTag> _tag;
    Ref<ViewCosmetics> _view;
};

// Lets designer events choose what the wardrobe lists when it next loads.
class ViewCosmeticsAgent final : public Component {
public:
    static void Describe(Type<ViewCosmeticsAgent>& type);

    void ChangeFilter(ScriptableTag* tag);
};

} // namespace bb
