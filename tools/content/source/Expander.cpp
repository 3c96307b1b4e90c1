/*
 * Expands one entry by mutual recursion. Objects() makes the copies and hands each to Object(),
 * which builds the template named by `use` through Instance() and then lays the object's own keys
 * on top with Override(). Instance() goes back to Object() with the template's body, so the
 * innermost template is built first, and Override() runs Objects() again for children. _used
 * gathers template names across calls, while _depth stops definitions that lead back to
 * themselves.
 */
#include "content/source/Expander.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <deque>

#include <fmt/core.h>

#include "content/source/Copies.h"
#include "content/source/Merge.h"
#include "content/source/Parameters.h"
#include "content/source/SourceError.h"
#include "engine/core/TypeRegistry.h"

namespace bb {
namespace {

constexpr int MAX_DEPTH = 32;
constexpr std::array<std::string_view, 7> OBJECT_KEYS = {"name", "at", "rotation", "scale", "tag", "layer", "active"};
constexpr std::array<std::string_view, 6> AUTHORING_KEYS = {"children", "use", "with", "each", "repeat", "params"};

bool IsComponent(std::string_view key) {
    return !key.empty() && std::isupper(static_cast<unsigned char>(key[0])) != 0;
}

bool IsObjectKey(std::string_view key) {
    return std::ranges::find(OBJECT_KEYS, key) != OBJECT_KEYS.end();
}

// Parameters share one map with the object's own keys, so a name with another meaning there is
// refused.
bool CanBeParameter(std::string_view key) {
    return !IsComponent(key) && !IsObjectKey(key) && std::ranges::find(AUTHORING_KEYS, key) == AUTHORING_KEYS.end();
}

void RequireMap(const Data& data, std::string_view what) {
    if (!data.IsMap()) {
        throw SourceError(data, fmt::format("{} must be a map", what));
    }
}

// Where an object stands among its siblings.
struct Slot {
    // Null when nothing was found. Object holds only until the siblings' vector changes.
    std::vector<Data>* Siblings = nullptr;
    std::vector<Data>::iterator Object;
};

// Each step of the path is the nearest descendant of that name.
Slot FindDescendant(Data& object, std::string_view path) {
    const std::size_t slash = path.find('/');
    // Breadth first, so a child is met before a grandchild of the same name. For `Arm/Hand` the
    // search settles on the nearest Arm and looks below it alone, even if another Arm has the
    // Hand.
    for (std::deque<Data*> parents = {&object}; !parents.empty(); parents.pop_front()) {
        Data* children = parents.front()->Find("children");
        if (children == nullptr) {
            continue;
        }
        std::vector<Data>& siblings = children->Items();
        for (auto child = siblings.begin(); child != siblings.end(); ++child) {
            if ((*child)["name"].Text() == path.substr(0, slash)) {
                return slash == std::string_view::npos ? Slot{&siblings, child}
                                                       : FindDescendant(*child, path.substr(slash + 1));
            }
            parents.push_back(&*child);
        }
    }
    return {};
}

// A bare `Name:` removes an inherited component, and otherwise stands for one with default fields.
void OverrideComponent(Data& object, const std::string& key, Data fields) {
    Data* inherited = object.Find(key);
    if (inherited != nullptr && fields.IsNull()) {
        object.Erase(key);
    } else if (inherited != nullptr) {
        Merge(*inherited, std::move(fields));
    } else if (fields.IsNull()) {
        object.Set(key, Data::Map()).Place = fields.Place;
    } else {
        object.Set(key, std::move(fields));
    }
}

} // namespace

Data Expander::Entry(const EntryId& id, const Definition& definition) {
    // Asset() never lowers the depth again, and neither does a throw, so a count left from an
    // earlier entry has to go.
    _depth = 0;
    if (id.first == EntryKind::Scene) {
        Data objects = Objects(definition.Written);
        for (const TypeRegistry::SceneStep step : TypeRegistry::Shared().SceneSteps()) {
            step(objects);
        }
        return objects;
    }
    if (!definition.IsTemplate) {
        return Asset(definition.Written);
    }
    Data use = Data::Map();
    use.Place = definition.Written.Place;
    Data asset = use;
    asset.Set("type", Data::String("Template"));
    // With an empty `use` the defaults stand. Called directly and not through Object(), so the
    // template does not count itself as used.
    asset.Set("root", Instance(id.second, use));
    return asset;
}

Data Expander::Objects(Data list) {
    if (!list.IsList() && !list.IsNull()) {
        throw SourceError(list, "expected a list of objects");
    }
    Data objects = Data::List();
    objects.Place = list.Place;
    for (Data& item : list.Items()) {
        // A list within the list is flattened: [a, [b, c]] gives a, b, c.
        if (item.IsList()) {
            Data nested = Objects(std::move(item));
            std::ranges::move(nested.Items(), std::back_inserter(objects.Items()));
            continue;
        }
        // Copied before expansion, so each copy builds its own template instance and can carry its
        // own parameters.
        for (Data& copy : CopiesOf(std::move(item))) {
            objects.Add(Object(std::move(copy)));
        }
    }
    return objects;
}

Data Expander::Asset(const Data& written) {
    RequireMap(written, "an asset");
    const Data* like = written.Find("like");
    if (like == nullptr) {
        return written;
    }
    const Definition* model = _library.Find(EntryKind::Asset, like->Text());
    if (model == nullptr || model->IsTemplate) {
        throw SourceError(*like, fmt::format("there is no asset '{}'", like->Text()));
    }
    Enter(like->Text(), *like);
    // The model's own `like` is followed first, so what is written nearest wins.
    Data asset = Asset(model->Written);
    Merge(asset, written);
    // The merge has just brought `like` in from the written asset.
    asset.Erase("like");
    return asset;
}

Data Expander::Object(Data written) {
    RequireMap(written, "an object");
    Data object = Data::Map();
    if (const Data* use = written.Find("use")) {
        // A copy, because Instance() takes keys out of `written` while the name is still needed.
        const std::string name = use->Text();
        _used.insert(name);
        object = Instance(name, written);
        written.Erase("use");
    }
    object.Place = written.Place;
    Override(object, std::move(written));
    return object;
}

Data Expander::Instance(const std::string& name, Data& use) {
    const Definition* definition = _library.Find(EntryKind::Asset, name);
    if (definition == nullptr || !definition->IsTemplate) {
        throw SourceError(use, fmt::format("there is no template '{}'", name));
    }
    RequireMap(definition->Written, "a template");
    Data body = definition->Written;
    Data parameters = body["params"];
    body.Erase("params");
    if (!parameters.IsNull()) {
        RequireMap(parameters, "'params'");
    }
    for (std::size_t index = 0; index < parameters.Size(); ++index) {
        const std::string& key = parameters.KeyAt(index);
        if (!CanBeParameter(key)) {
            throw SourceError(parameters, fmt::format("'{}' cannot name a parameter", key));
        }
        if (Data* given = use.Find(key)) {
            // What is given replaces the default and leaves `use`, as Override() would refuse it
            // there.
            parameters.Items()[index] = std::move(*given);
            use.Erase(key);
        }
    }
    FillInParameters(body, parameters);
    // What this template does not take may be meant for the one it builds on.
    for (std::size_t index = use.Size(); body.Find("use") != nullptr && index-- > 0;) {
        const std::string key = use.KeyAt(index);
        if (CanBeParameter(key)) {
            body.Set(key, std::move(use.Items()[index]));
            use.Erase(key);
        }
    }
    // Set before expansion, so this template's name wins over the name of the one it builds on.
    if (body.Find("name") == nullptr) {
        body.Set("name", Data::String(name)).Place = body.Place;
    }
    // Lowered again below, so templates side by side do not add up; only nesting counts.
    Enter(name, use);
    Data object = Object(std::move(body));
    --_depth;
    return object;
}

void Expander::Override(Data& object, Data overrides) {
    // Held back until the loop is done, so that `with` also reaches children added by the same
    // overrides, whatever the order of the keys.
    Data with;
    for (std::size_t index = 0; index < overrides.Size(); ++index) {
        const std::string& key = overrides.KeyAt(index);
        Data& value = overrides.Items()[index];
        if (IsComponent(key)) {
            OverrideComponent(object, key, std::move(value));
        } else if (IsObjectKey(key)) {
            object.Set(key, std::move(value));
        } else if (key == "with") {
            with = std::move(value);
        } else if (key != "children") {
            throw SourceError(value, fmt::format("'{}' is neither an object's key nor a parameter here", key));
        } else if (Data* inherited = object.Find(key)) {
            // New children are added after the inherited ones; changing those is left to `with`.
            Data added = Objects(std::move(value));
            std::ranges::move(added.Items(), std::back_inserter(inherited->Items()));
        } else {
            object.Set(key, Objects(std::move(value)));
        }
    }
    if (!with.IsNull()) {
        OverrideDescendants(object, std::move(with));
    }
}

void Expander::OverrideDescendants(Data& object, Data with) {
    RequireMap(with, "'with'");
    for (std::size_t index = 0; index < with.Size(); ++index) {
        Data& overrides = with.Items()[index];
        // Looked up afresh for each path, because an earlier override may have removed or renamed
        // objects, and erasing makes old iterators invalid.
        const Slot slot = FindDescendant(object, with.KeyAt(index));
        if (slot.Siblings == nullptr) {
            throw SourceError(overrides,
                              fmt::format("'{}' has no descendant '{}'", object["name"].Text(), with.KeyAt(index)));
        }
        if (overrides.IsNull()) {
            slot.Siblings->erase(slot.Object);
            continue;
        }
        RequireMap(overrides, "an override");
        Override(*slot.Object, std::move(overrides));
    }
}

void Expander::Enter(const std::string& name, const Data& at) {
    // The thirty-third level is refused, which catches a template that uses itself, directly or
    // through others.
    if (++_depth > MAX_DEPTH) {
        throw SourceError(at, fmt::format("'{}' is built on itself", name));
    }
}

} // namespace bb
