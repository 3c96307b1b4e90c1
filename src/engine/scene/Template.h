#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Object.h"

namespace bb {

// An asset holding a dormant tree of objects to copy. Fields refer to the tree itself, as {template: Name}.
class Template final : public Asset {
public:
    static void Describe(Type<Template>& type) { type.Field("root", &Template::_description, Required); }

    // The root of the template of that name, or none.
    static Object* Find(const std::string& name);

    Object& Root() const { return *_root; }
    void OnLoaded() override;

private:
    Data _description;
    std::unique_ptr<Object> _root = std::make_unique<Object>();
};

} // namespace bb
