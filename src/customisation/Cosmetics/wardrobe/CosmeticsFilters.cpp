/*
 * Passes a tag to the wardrobe's filter, either from a tab or from a designer event. A tab also
 * loads the list at once, while the event leaves that to the next load.
 */
#include "customisation/Cosmetics/wardrobe/CosmeticsFilters.h"

#include "customisation/Cosmetics/wardrobe/ViewCosmetics.h"
#include "engine/ui/Toggle.h"

namespace bb {

void ToggleChangeCosmeticsFilter::Describe(Type<ToggleChangeCosmeticsFilter>& type) {
    type.Field("_toggle", &ToggleChangeCosmeticsFilter::_toggle, Required)
        .Field("_tag", &ToggleChangeCosmeticsFilter::_tag)
        .Field("_view", &ToggleChangeCosmeticsFilter::_view, Required);
}

void ToggleChangeCosmeticsFilter::OnWake() {
    _toggle->OnValueChanged.Add(this, [this](bool on) {
        // Only the tab being switched on acts; one being switched off must not put its own tag
        // back.
        if (on) {
            // The tag is set first, so that the load that follows already finds it.
            _view->Utils.ChangeFilterTag(_tag);
            _view->LoadCosmetics();
        }
    });
}

void ViewCosmeticsAgent::Describe(Type<ViewCosmeticsAgent>& type) {
    type.Action("ChangeFilter", &ViewCosmeticsAgent::ChangeFilter);
}

void ViewCosmeticsAgent::ChangeFilter(ScriptableTag* tag) {
    if (ViewCosmetics::Instance) {
        ViewCosmetics::Instance->Utils.ChangeFilterTag(tag);
    }
}

} // namespace bb
