/*
 * Builds object trees, either from description maps or by copying a standing tree. Building from
 * content takes two passes: shaping makes the objects, attaches their components and queues each
 * component in _unread, then ReadFieldsUntil fills the queued components in order and ends with
 * CheckAll. Copying fills the same queue, pairs every original with its twin in _copies, and
 * Instantiate then remaps references, adopts the tree and refreshes its activity. The queue points
 * into the description, so that must outlive the reading.
 */
#include "engine/scene/ObjectBuilder.h"

#include "engine/core/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/ContentCheck.h"
#include "engine/scene/ContentReader.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scene.h"

namespace bb {
namespace {

constexpr std::string_view ENABLED_KEY = "enabled";

// Gives null for a null type, a type without a Create function, or a product that is not a
// Component. In the last case `made` still owns the product and frees it on return.
std::unique_ptr<Component> CreateComponent(const TypeInfo* type) {
    std::unique_ptr<Tracked> made = type && type->Create ? type->Create() : nullptr;
    if (!dynamic_cast<Component*>(made.get())) {
        return nullptr;
    }
    return std::unique_ptr<Component>(static_cast<Component*>(made.release()));
}

} // namespace

void ObjectBuilder::Fill(Object& blank, const Data& description) {
    ObjectBuilder builder;
    builder.Shape(blank, description);
    // An end that never comes makes one call read everything, and also turns prefetching off.
    builder.ReadFieldsUntil(std::chrono::steady_clock::time_point::max());
}

void ObjectBuilder::FillChildren(Object& parent, const Data& descriptions) {
    ObjectBuilder builder;
    builder.ShapeChildren(parent, descriptions);
    builder.ReadFieldsUntil(std::chrono::steady_clock::time_point::max());
}

// Writes the object's fields directly, not through its setters, so nothing is sent about moves or
// activity while the tree is still being shaped. Children are shaped after the loop wherever their
// key stands, so an object's own components are queued before those of its descendants.
void ObjectBuilder::Shape(Object& object, const Data& description) {
    ContentReader reader;
    if (!ExpectMap(description, reader)) {
        return;
    }
    for (std::size_t i = 0; i < description.Size(); ++i) {
        const std::string& key = description.KeyAt(i);
        const Data& value = description.Items()[i];
        if (key == "name") {
            ReadValue(value, object._name, reader);
        } else if (key == "at") {
            ReadValue(value, object._localPosition, reader);
        } else if (key == "rotation") {
            ReadValue(value, object._localRotation, reader);
        } else if (key == "scale") {
            ReadValue(value, object._localScale, reader);
        } else if (key == "tag") {
            ReadValue(value, object._tag, reader);
        } else if (key == "layer") {
            // A null layer means index 0; otherwise the value's text is looked up by name.
            object._layer = value.IsNull() ? 0 : Layers::Index(value.Text());
        } else if (key == "active") {
            ReadValue(value, object._activeSelf, reader);
        } else if (key != "children") {
            AddComponent(object, key, value);
        }
    }
    ShapeChildren(object, description["children"]);
}

void ObjectBuilder::ShapeChildren(Object& parent, const Data& descriptions) {
    ContentReader reader;
    // Null means no children, and is let through before ExpectList can see it.
    if (descriptions.IsNull() || !ExpectList(descriptions, reader)) {
        return;
    }
    for (const Data& description : descriptions.Items()) {
        Shape(parent.Adopt(std::make_unique<Object>()), description);
    }
}

void ObjectBuilder::AddComponent(Object& object, const std::string& key, const Data& fields) {
    // The part from '#' on only keeps keys apart, so one object can hold two components of a type:
    // "Door#2" gives "Door". Without a '#', find returns npos and substr keeps the whole key.
    const std::string typeName = key.substr(0, key.find('#'));
    const TypeInfo* type = TypeRegistry::Shared().Find(typeName);
    std::unique_ptr<Component> component = CreateComponent(type);
    // An unknown name and a type that makes no component both end here. Only this component is
    // left out; the rest of the object is still built.
    if (!component) {
        ContentCheck::Report(fields.Place, "unknown component type \"" + typeName + "\"");
        return;
    }
    type->UsedByContent = true;
    // Keeps the address of `fields`, not a copy.
    _unread.push_back({&object.Attach(std::move(component)), type, &fields});
}

bool ObjectBuilder::ReadFieldsUntil(std::chrono::steady_clock::time_point until) {
    // Nothing left to read, so a further call returns true without running the checks again.
    if (_read == _unread.size()) {
        return true;
    }
    // A content check counts what each part needs as it reads it.
    const bool spreads = until != std::chrono::steady_clock::time_point::max() && !ContentCheck::Current();
    do {
        if (spreads && PrefetchNext()) {
            // In a do-while, `continue` goes to the condition, so the clock is looked at after
            // each prefetch step. _read has not moved, so the next turn serves the same component.
            continue;
        }
        ReadFields(_unread[_read++]);
        // Makes PrefetchNext begin afresh with the fields of the next component.
        _isPrefetching = false;
    } while (_read < _unread.size() && std::chrono::steady_clock::now() < until);
    if (_read < _unread.size()) {
        return false;
    }
    CheckAll();
    return true;
}

// Begins once for each component and then goes on from where it stopped. False lets the caller
// read that component's fields.
bool ObjectBuilder::PrefetchNext() {
    if (!_isPrefetching) {
        _prefetch.Begin(*_unread[_read].Fields);
        _isPrefetching = true;
    }
    return _prefetch.Next();
}

void ObjectBuilder::ReadFields(const Unread& unread) {
    const auto& [component, type, fields] = unread;
    ContentReader reader(&component->GetObject());
    // Starts from the component's present state, which is written back unless ReadValue changes
    // it.
    bool enabled = component->IsEnabled();
    ReadValue((*fields)[ENABLED_KEY], enabled, reader);
    component->SetEnabled(enabled);
    type->ReadFields(static_cast<Tracked*>(component), *fields, reader, ENABLED_KEY);
}

// Runs after the last fields are read, so a component's Check can look at filled components
// anywhere in the tree. Without a current check the loop ends at once.
void ObjectBuilder::CheckAll() {
    ContentCheck* check = ContentCheck::Current();
    for (std::size_t i = 0; check && i < _unread.size(); ++i) {
        check->Place = _unread[i].Fields->Place;
        Guarded(_unread[i].Target, [&] { _unread[i].Target->Check(*check); });
    }
}

Object& ObjectBuilder::Instantiate(const Object& original, Object* parent, std::optional<Pose> pose) {
    ObjectBuilder builder;
    std::unique_ptr<Object> made = builder.Copy(original);
    // Remapping waits for the whole copy, because a field may refer to an object that is copied
    // later than the component holding it.
    for (const Unread& copied : builder._unread) {
        copied.Type->RemapFields(static_cast<Tracked*>(copied.Target), builder._copies);
    }
    Object& holder = parent ? *parent : Scenes::Active().Top();
    Object& copy = holder.Adopt(std::move(made));
    // The pose is in world space, so it can be turned into local values only once the copy has its
    // parent. It is set before activity is refreshed, so that what wakes finds itself in its final
    // place.
    if (pose) {
        copy.SetPositionAndRotation(pose->Position, pose->Rotation);
    }
    Lifecycle::RefreshActivity(copy);
    Lifecycle::SendChildrenChanged(&holder);
    return copy;
}

// Components of unregistered types are run-time attachments, and are left behind.
std::unique_ptr<Object> ObjectBuilder::Copy(const Object& original) {
    auto copy = std::make_unique<Object>();
    // Objects and components are both recorded, so that references to either kind can be remapped.
    _copies[&original] = copy.get();
    copy->_name = original._name;
    copy->_tag = original._tag;
    copy->_layer = original._layer;
    copy->_activeSelf = original._activeSelf;
    copy->_localPosition = original._localPosition;
    copy->_localRotation = original._localRotation;
    copy->_localScale = original._localScale;
    for (const auto& component : original._components) {
        const TypeInfo* type = TypeRegistry::Shared().Of(*component);
        if (std::unique_ptr<Component> made = CreateComponent(type)) {
            Component& twin = copy->Attach(std::move(made));
            twin.SetEnabled(component->IsEnabled());
            type->CopyFields(static_cast<Tracked*>(component.get()), static_cast<Tracked*>(&twin));
            _copies[component.get()] = &twin;
            // A copy has no description. These entries serve RemapFields only and must not reach
            // ReadFields, which dereferences Fields.
            _unread.push_back({&twin, type, nullptr});
        }
    }
    for (const auto& child : original._children) {
        copy->Adopt(Copy(*child));
    }
    return copy;
}

// Without a pose the copy keeps the original's local position, rotation and scale, now relative to
// its new parent.
Object& Instantiate(const Object& original, Object* parent) {
    return ObjectBuilder::Instantiate(original, parent, std::nullopt);
}

Object& Instantiate(const Object& original, Vec2 worldPosition, float degrees, Object* parent) {
    return ObjectBuilder::Instantiate(original, parent, ObjectBuilder::Pose{worldPosition, degrees});
}

} // namespace bb
