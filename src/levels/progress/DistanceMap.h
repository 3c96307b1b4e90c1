#pragma once

#include <map>

#include "engine/scene/Component.h"

namespace bb {

class ActorController;
class ActorPlaceLocal;
class DistanceMapElement;
class DistanceMapObject;
class Sprite;

// The bar that shows how far the character has come from the spawner to the finish, with marks for level objects.
class DistanceMap final : public Component {
public:
    static void Describe(Type<DistanceMap>& type);

    static inline Ref<DistanceMap> Instance;

    // These do nothing, or answer none, without a bar.
    static void AddObjectElement(DistanceMapObject& object);
    static void RemoveObjectElement(const DistanceMapObject& object);
    static DistanceMapElement* GetElement(Object& place);

    // None when the place has a mark already. Without a template it takes the bar's own.
    DistanceMapElement* AddElement(Object& place, Sprite* icon, const DistanceMapElement* markTemplate);
    void RemoveElement(Object& place);
    void Clear();

    Ref<DistanceMapElement> ActorElement;

private:
    void OnWake() override;
    void OnSpawnerAwake(const ActorPlaceLocal& spawner);
    void OnActorPlaced(const ActorController& actor);

    Ref<DistanceMapElement> _template;
    Ref<Object> _parentMasked; // for the marks that have a progress image
    Ref<Object> _parentUnmasked;
    std::map<Ref<Object>, Ref<DistanceMapElement>> _elements;
    float _startX = 0;
    float _endX = 0;
};

} // namespace bb
