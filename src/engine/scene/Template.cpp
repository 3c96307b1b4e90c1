/*
 * Builds a template's tree once its asset is loaded, and finds such trees by name.
 */
#include "engine/scene/Template.h"

#include "engine/scene/Assets.h"
#include "engine/scene/ObjectBuilder.h"

namespace bb {

Object* Template::Find(const std::string& name) {
    const Template* found = Assets::Find<Template>(name);
    return found ? &found->Root() : nullptr;
}

void Template::OnLoaded() {
    // Set before Fill, so that a "name" in the description can replace it.
    _root->SetName(AssetName());
    ObjectBuilder::Fill(*_root, _description);
    // Fill has read every field by now, so nothing points into the description any longer.
    _description = {};
}

} // namespace bb
