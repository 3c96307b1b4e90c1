/*
 * Keeps the tree of objects, in which a parent owns its children and an object its components.
 * Adopt, Release and Attach change only the links; the public methods build on them and then let
 * Lifecycle settle activity and send notices, so handlers see the finished change. A scene's top
 * objects hang beneath an unseen object, which _parent reaches but Parent() hides.
 */
#include "engine/scene/Object.h"

#include <deque>

#include "engine/scene/Component.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scene.h"

namespace bb {

void Object::Describe(Type<Object>& type) {
    // These are the names that content can write after do.
    type.Action("SetActive", &Object::SetActive)
        .Action("Destroy", &Object::Destroy)
        .Action("DestroyAfter", &Object::DestroyAfter)
        .Action("SetLocalPosition", &Object::SetLocalPosition)
        .Action("SetLocalScale", &Object::SetLocalScale)
        .Action("SetAsLastSibling", &Object::SetAsLastSibling);
}

Object& Object::Create(std::string name, Object* parent) {
    // A blank original for Instantiate, so a new object takes the same way as a copy: it is in its
    // place before it wakes.
    Object blank;
    blank._name = std::move(name);
    blank._layer = parent ? parent->_layer : 0;
    return Instantiate(blank, parent);
}

Object::Object() = default;
Object::~Object() = default;

std::string Object::Path() const {
    return Parent() ? Parent()->Path() + "/" + _name : _name;
}

void Object::SetLayer(int layer) {
    if (std::exchange(_layer, layer) != layer) {
        Lifecycle::SendLayerChanged(*this);
    }
}

void Object::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) != active) {
        // Activity is settled first, so the parent's components hear of the change when it is
        // complete.
        Lifecycle::RefreshActivity(*this);
        Lifecycle::SendChildrenChanged(_parent);
    }
}

void Object::Destroy() {
    Lifecycle::DestroyLater(*this, 0);
}

void Object::DestroyAfter(float gameSeconds) {
    Lifecycle::DestroyLater(*this, gameSeconds);
}

void Object::DestroyNow() {
    Lifecycle::DestroyNow(*this);
}

Scene* Object::GetScene() const {
    // Only the topmost object knows the scene, so this climbs to it; a template's root has none to
    // give.
    return _parent ? _parent->GetScene() : _sceneOfRoot;
}

void Object::KeepAcrossScenes() {
    SetParent(&Scenes::Persistent().Top());
}

Object& Object::Root() {
    return Parent() ? Parent()->Root() : *this;
}

void Object::SetParent(Object* parent, Keep keep) {
    if (!parent && GetScene()) {
        parent = &GetScene()->Top();
    }
    // Nothing is done for an object that has no parent now, such as a template's root or a scene's
    // unseen top, nor when either side is dying.
    if (!parent || !_parent || parent == _parent || _dying || parent->_dying) {
        return;
    }
    // Otherwise the object would end up owning itself, cut off from the scene.
    if (parent->IsWithin(*this)) {
        Log::Error("'{}' cannot be put beneath itself", Path());
        return;
    }
    // Must come before the move, while the old parents still give the world place.
    if (keep == Keep::WorldPlace) {
        const Vec2 scale = WorldScale();
        const Vec2 outer = parent->WorldScale();
        const float turn = Rotation() - parent->Rotation();
        _localPosition = parent->ToLocal(Position());
        // Mirroring reverses the sense of turning: an object at 30 degrees under a parent at 10
        // gets 20, or -20 if the parent is mirrored.
        _localRotation = parent->IsMirrored() ? -turn : turn;
        // A world scale of 6 under an outer scale of 2 becomes 3. An outer scale of 0 cannot be
        // divided by, so the local scale stays.
        _localScale = {outer.x != 0 ? scale.x / outer.x : _localScale.x,
                       outer.y != 0 ? scale.y / outer.y : _localScale.y};
    }
    // Remembered here because Release clears _parent.
    Object* formerParent = _parent;
    parent->Adopt(formerParent->Release(*this));
    Lifecycle::SendParentChanged(*this);
    Moved();
    // Comes after the notices of parent and place, so components woken by the move start out in
    // their new place.
    Lifecycle::RefreshActivity(*this);
    Lifecycle::SendChildrenChanged(formerParent);
    Lifecycle::SendChildrenChanged(parent);
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

std::vector<Object*> Object::Children() const {
    std::vector<Object*> children;
    children.reserve(_children.size());
    for (const auto& child : _children) {
        children.push_back(child.get());
    }
    return children;
}

Object* Object::Find(std::string_view path) const {
    const std::string_view step = path.substr(0, path.find('/'));
    auto* next = const_cast<Object*>(this);
    if (step == "..") {
        // From a top object this leads to the unseen one, so "../Other" finds another top object
        // of the scene.
        next = _parent;
    } else if (step != ".") {
        const auto child = std::ranges::find_if(_children, [&](const auto& each) { return each->_name == step; });
        next = child == _children.end() ? nullptr : child->get();
    }
    // For "Panel/Title" the step is "Panel", and the child found goes on with "Title". A step that
    // finds nothing ends the search with null.
    return next && step.size() < path.size() ? next->Find(path.substr(step.size() + 1)) : next;
}

Object* Object::FindBelow(std::string_view name) const {
    // Goes level by level, so a child is found before a grandchild of the same name. The object
    // itself is not tested.
    for (std::deque<const Object*> open{this}; !open.empty(); open.pop_front()) {
        for (const auto& child : open.front()->_children) {
            if (child->_name == name) {
                return child.get();
            }
            open.push_back(child.get());
        }
    }
    return nullptr;
}

int Object::SiblingIndex() const {
    if (!_parent) {
        return 0;
    }
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    if (!_parent) {
        return;
    }
    auto& siblings = _parent->_children;
    const auto from = siblings.begin() + SiblingIndex();
    // Taken out first, or the erase would destroy this very object.
    std::unique_ptr<Object> self = std::move(*from);
    siblings.erase(from);
    // The count is one lower by now: of four siblings three remain, so an index of 4 or more
    // becomes 3, the end.
    siblings.insert(siblings.begin() + Clamp(index, 0, _parent->ChildCount()), std::move(self));
    Lifecycle::SendChildrenChanged(_parent);
}

void Object::SetAsLastSibling() {
    SetSiblingIndex(_parent ? _parent->ChildCount() : 0);
}

Component& Object::Add(std::unique_ptr<Component> component) {
    // Attached before the refresh, so that OnWake can already reach its object and the other
    // components.
    Component& added = Attach(std::move(component));
    Lifecycle::Refresh(added);
    return added;
}

Object& Object::Adopt(std::unique_ptr<Object> child) {
    child->_parent = this;
    // The world place was worked out under another parent, or under none, and no longer holds.
    child->ForgetWorldPlace();
    return *_children.emplace_back(std::move(child));
}

std::unique_ptr<Object> Object::Release(Object& child) {
    // The child must be one of this object's own, and its index is looked up through _parent, so
    // that link is cleared only afterwards. The caller becomes the owner; dropping the result
    // destroys the child.
    const auto place = _children.begin() + child.SiblingIndex();
    std::unique_ptr<Object> released = std::move(*place);
    _children.erase(place);
    released->_parent = nullptr;
    return released;
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    Lifecycle::Bind(*component, *this);
    return *_components.emplace_back(std::move(component));
}

} // namespace bb
