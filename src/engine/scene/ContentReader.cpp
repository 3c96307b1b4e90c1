/*
 * Turns names in content into objects, components and assets, and reports a fault at the name's
 * place when a reference leads nowhere. Resolve chooses the route: wanted assets go straight to
 * the asset registry, templates are looked up by name, and other names are searched for outward
 * from the object being read. PickFrom then settles on the object found or one of its components.
 */
#include "engine/scene/ContentReader.h"

#include "engine/core/Json.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Component.h"
#include "engine/scene/ContentCheck.h"
#include "engine/scene/Palette.h"
#include "engine/scene/Template.h"

namespace bb {

Tracked* ContentReader::Resolve(const Data& name, const WantedRef& wanted) {
    if (wanted.Kind == RefKind::Asset) {
        return ResolveAsset(name, wanted);
    }
    if (const Data* templateName = name.Find("template")) {
        Object* root = Template::Find(templateName->Text());
        if (!root) {
            Problem(name, "unknown template \"" + templateName->Text() + "\"");
            return nullptr;
        }
        return PickFrom(*root, name, wanted);
    }
    // "Panel/Title:Text" gives "Panel/Title"; without a colon the whole text is the path.
    const std::string path = name.Text().substr(0, name.Text().find(':'));
    if (Object* object = FindNearest(path)) {
        return PickFrom(*object, name, wanted);
    }
    // Assets come last here, so an object in reach hides an asset of the same name.
    if (wanted.Kind == RefKind::Any) {
        return ResolveAsset(name, wanted);
    }
    Problem(name, "no object named \"" + path + "\" is in reach (a template is written {template: Name})");
    return nullptr;
}

Tracked* ContentReader::ResolveAsset(const Data& name, const WantedRef& wanted) {
    // An asset written in place is named after its place and text, so every load of its scene shares the one instance.
    Asset* asset = name.Find("type") ? Assets::Build(name.Place.ToString() + " " + Json::ToText(name), name)
                                     : Assets::Find(name.Text());
    if (!asset) {
        Problem(name, fmt::format("unknown asset \"{}\" (a {} is wanted)", name.Text(), TypeName(wanted.Type)));
        return nullptr;
    }
    if (!wanted.Accepts(*asset)) {
        Problem(name, fmt::format("\"{}\" is a {}, not a {}", name.Text(), asset->TypeName(), TypeName(wanted.Type)));
        return nullptr;
    }
    return asset;
}

Tracked* ContentReader::PickFrom(Object& object, const Data& name, const WantedRef& wanted) {
    const std::size_t colon = name.Text().find(':');
    const std::string choice = colon == std::string::npos ? "" : name.Text().substr(colon + 1);
    // With no choice after the colon, the object itself is preferred, then its first component
    // that is accepted.
    if (choice.empty() && wanted.Accepts(object)) {
        return &object;
    }
    std::map<std::string, int> seen;
    for (Component* component : object.GetAll<Component>()) {
        if (!wanted.Accepts(*component)) {
            continue;
        }
        if (choice.empty()) {
            return component;
        }
        const std::string type = TypeName(typeid(*component));
        // Only accepted components are counted, separately for each exact type. For "Title:Text#2"
        // the first Text is compared as "Text#1" and passed over, and the second matches as
        // "Text#2".
        if (choice == type || choice == fmt::format("{}#{}", type, ++seen[type])) {
            return component;
        }
    }
    Problem(name, fmt::format("\"{}\" has no {}", object.Path(), choice.empty() ? TypeName(wanted.Type) : choice));
    return nullptr;
}

Object* ContentReader::FindNearest(std::string_view path) const {
    if (!_object || path.empty()) {
        return nullptr;
    }
    // Dotted paths start at the object itself and are not searched for in wider scopes.
    if (path.starts_with('.')) {
        return _object->Find(path);
    }
    const std::string_view first = path.substr(0, path.find('/'));
    // Only the first name is searched for, scope by scope up the ancestors; the rest must follow
    // from there. For "Panel/Title" the nearest Panel decides: if it has no Title, a Panel further
    // out is not tried.
    for (Object* scope = _object; scope; scope = scope->Find("..")) {
        if (Object* found = scope->Name() == first ? scope : scope->FindBelow(first)) {
            return first.size() == path.size() ? found : found->Find(path.substr(first.size() + 1));
        }
    }
    return nullptr;
}

std::optional<Color> ContentReader::NamedColor(std::string_view name) {
    // The lookup builds the palette if need be, and in a check it counts as a need of the asset
    // being built.
    const Palette* palette = Assets::Find<Palette>("Palette");
    if (!palette) {
        return std::nullopt;
    }
    const auto found = palette->Colors.find(name);
    return found == palette->Colors.end() ? std::nullopt : std::optional(found->second);
}

void ContentReader::CheckTextKey(const Data& key) {
    const ContentCheck* check = ContentCheck::Current();
    // Without a living check, or one that can look up keys, every key passes.
    if (check && check->HasTextKey && !check->HasTextKey(key.Text())) {
        Problem(key, "unknown translation key \"" + key.Text() + "\"");
    }
}

void ContentReader::Report(const Data& at, const std::string& reason) {
    ContentCheck::Report(at.Place, reason);
}

} // namespace bb
