/*
 * Each time a chunk's content is enabled, its groups roll their chances again and each shows one
 * of its objects or none. Waking records where the objects stand, and enabling depends on those
 * records to undo what happened to an object in an earlier pass.
 */
#include "levels/Endless/EndlessChunkContent.h"

#include "engine/core/Random.h"
#include "engine/physics/Body.h"
#include "levels/Endless/EndlessGenerator.h"

namespace bb {
namespace {

void ActivateChildren(const Object& parent) {
    for (Object* child : parent.Children()) {
        child->SetActive(true);
    }
}

} // namespace

void EndlessChunkContent::Content::Describe(Type<Content>& type) {
    type.Field("_chance", &Content::_chance)
        .Field("_pick", &Content::_pick)
        .Field("_children", &Content::_children)
        .Field("_gos", &Content::_gos);
}

void EndlessChunkContent::Content::Init() {
    // Sized like the object list, so that one index serves both.
    _initialPositions.assign(_gos.size(), Vec2{});
    for (int i = 0; i < std::ssize(_gos); ++i) {
        InitGO(i);
    }
}

// An absent object keeps a zero position.
void EndlessChunkContent::Content::InitGO(int index) {
    if (const Object* object = _gos[index]) {
        _initialPositions[index] = object->LocalPosition();
    }
}

void EndlessChunkContent::Content::Enable() const {
    if (_gos.empty()) {
        return;
    }
    // Drawn once for the whole group; -1 matches no index, so the loop then hides each object.
    const int chosen = GetIndex();
    for (int i = 0; i < std::ssize(_gos); ++i) {
        if (!_gos[i]) {
            continue;
        }
        const bool shows = _pick != Pick::None && i == chosen;
        if (shows) {
            // Put back before it is switched on, so that it does not come alive at the place where
            // it was left.
            ResetGO(i);
        }
        _gos[i]->SetActive(shows);
    }
}

int EndlessChunkContent::Content::GetIndex() const {
    const EndlessSettingsInfo* settings = EndlessGenerator::Settings;
    const float multiplier = _pick != Pick::Default && settings ? settings->ContentChanceMultiplier() : 1;
    // A chance of 0.5 with a multiplier of 1.5 becomes 0.75, so a draw of 0.6 shows something;
    // under Default it stays 0.5 and the same draw shows nothing.
    if (_chance * multiplier < Random::Value()) {
        return -1;
    }
    return _gos.size() == 1 ? 0 : Random::Range(0, static_cast<int>(_gos.size()));
}

void EndlessChunkContent::Content::ResetGO(int index) const {
    Object& object = *_gos[index];
    object.SetLocalPosition(_initialPositions[index]);
    // The object may still be switched off here, so the search has to include inactive ones.
    // Without the reset, the body would keep its speed from the last pass.
    if (Body* body = object.GetInChildren<Body>(Include::Inactive)) {
        body->SetVelocity({});
    }
    if (_children) {
        ActivateChildren(object);
    }
}

void EndlessChunkContent::Describe(Type<EndlessChunkContent>& type) {
    type.Field("_content", &EndlessChunkContent::_content).Action("EnableContent", &EndlessChunkContent::EnableContent);
}

void EndlessChunkContent::OnWake() {
    for (Content& group : _content) {
        group.Init();
    }
}

void EndlessChunkContent::EnableContent() const {
    for (const Content& group : _content) {
        group.Enable();
    }
}

void EndlessChunkAutoActivate::OnEnable() {
    ActivateChildren(GetObject());
}

} // namespace bb
