/*
 * Keeps at most one mark per place in _elements and gives each the x span from spawner to finish.
 * The order matters: OnSpawnerAwake empties the bar and reads the span, the level's objects then
 * add their marks through the static methods, and OnActorPlaced adds the character's. A mark is
 * handed the span when it is made, so one added before the spawner wakes would be cleared away.
 */
#include "levels/progress/DistanceMap.h"

#include "character/Actor/ActorController.h"
#include "character/Actor/ActorInfo.h"
#include "character/Actor/ActorInfoMedia.h"
#include "character/Actor/ActorPlaceLocal.h"
#include "character/Objects/ActorWin.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "levels/progress/DistanceMapElement.h"
#include "levels/progress/DistanceMapObject.h"

namespace bb {

namespace {
constexpr float HEAD_FADE = 0.2f;
}

void DistanceMap::Describe(Type<DistanceMap>& type) {
    type.Field("_template", &DistanceMap::_template, Required)
        .Field("_parentMasked", &DistanceMap::_parentMasked, Required)
        .Field("_parentUnmasked", &DistanceMap::_parentUnmasked, Required);
}

void DistanceMap::AddObjectElement(DistanceMapObject& object) {
    if (!Instance) {
        return;
    }
    // Null when the object already has a mark, which then keeps its earlier setup.
    if (auto* mark = Instance->AddElement(object.GetObject(), object.CustomUIIcon, object.CustomUIElement)) {
        mark->SetupObject(&object);
    }
}

void DistanceMap::RemoveObjectElement(const DistanceMapObject& object) {
    if (Instance) {
        Instance->RemoveElement(object.GetObject());
    }
}

DistanceMapElement* DistanceMap::GetElement(Object& place) {
    if (!Instance) {
        return nullptr;
    }
    // Uses find because operator[] would add an empty entry for a place without a mark, and
    // AddElement would then refuse that place.
    const auto found = Instance->_elements.find(&place);
    return found == Instance->_elements.end() ? nullptr : found->second.Get();
}

DistanceMapElement* DistanceMap::AddElement(Object& place, Sprite* icon, const DistanceMapElement* markTemplate) {
    if (_elements.contains(&place)) {
        return nullptr;
    }
    const DistanceMapElement& original = markTemplate ? *markTemplate : *_template;
    DistanceMapElement& mark = Instantiate(original, original.IsMasked() ? _parentMasked.Get() : _parentUnmasked.Get());
    if (original.ForceSiblingIndex()) {
        mark.GetObject().SetSiblingIndex(0);
    }
    mark.GetObject().SetLocalScale({1, 1});
    mark.Setup(&place, icon, _startX, _endX);
    _elements[&place] = &mark;
    return &mark;
}

void DistanceMap::RemoveElement(Object& place) {
    // Taking the entry out first makes a second removal do nothing. The mapped reference is tested
    // as well, since the mark may be gone already.
    const auto removed = _elements.extract(&place);
    if (removed && removed.mapped()) {
        removed.mapped()->GetObject().Destroy();
    }
}

void DistanceMap::Clear() {
    // Empties both parents completely, including children that _elements does not list.
    for (const Object* parent : {_parentMasked.Get(), _parentUnmasked.Get()}) {
        std::ranges::for_each(parent->Children(), &Object::Destroy);
    }
    _elements.clear();
}

void DistanceMap::OnWake() {
    // The static methods work on the bar that woke last.
    Instance = this;
    ActorPlaceLocal::OnAwake.Add(this, &DistanceMap::OnSpawnerAwake);
    ActorPlaceLocal::OnActorPlaced.Add(this, &DistanceMap::OnActorPlaced);
}

// The spawner wakes before the level's objects add their marks.
void DistanceMap::OnSpawnerAwake(const ActorPlaceLocal& spawner) {
    Clear();
    // Without a finish the previous span stays, which is 0 to 0 at first.
    if (const auto* finish = Scenes::FindFirst<ActorWin>()) {
        _startX = spawner.Position().x;
        _endX = finish->Position().x;
    }
}

void DistanceMap::OnActorPlaced(const ActorController& actor) {
    const ActorInfoMedia* media = actor.Info->Media;
    ActorElement = AddElement(actor.GetObject(), media ? media->HeadPainted.Get() : nullptr, nullptr);
    if (Image* head = ActorElement ? ActorElement->Icon() : nullptr) {
        head->GetObject().SetActive(true);
        // The fade starts from this clear tint. Delay and length are both 0.2, so the head begins
        // to show at 0.2 and is opaque at 0.4.
        head->Tint = Color::White().WithAlpha(0);
        TweenAlpha(head, 1, HEAD_FADE).Delay(HEAD_FADE);
    }
}

} // namespace bb
