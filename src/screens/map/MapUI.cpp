/*
 * Prepares the scene when a map wakes, then follows MapSwiper::OnNodeChange. ChangeNode looks up
 * the group that holds the new node, changes the sky if the group is a different one, and raises
 * OnMapGroupsChanged. The popup canvas is lent the map's camera from OnWake to OnDestroy.
 */
#include "screens/map/MapUI.h"

#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Popup.h"
#include "engine/ui/UiTweens.h"
#include "foundation/Utils/ScenesHandler.h"
#include "levels/Level/BiomeInfo.h"
#include "levels/Level/LevelManager.h"
#include "screens/map/MapSwiper.h"

namespace bb {
namespace {

// None stands for the main camera.
void ShowPopupsThrough(Camera* camera) {
    if (Canvas* canvas = Canvas::Find(Popup::CANVAS_NAME)) {
        canvas->WorldCamera = camera;
    }
}

} // namespace

void MapUI::MapGroups::Describe(Type<MapGroups>& type) {
    type.Field("BiomeInfo", &MapGroups::BiomeInfo)
        .Field("Sprite", &MapGroups::Sprite)
        .Field("Nodes", &MapGroups::Nodes);
}

std::string MapUI::MapGroups::BiomeName() const {
    return BiomeInfo ? BiomeInfo->Name : "";
}

void MapUI::Describe(Type<MapUI>& type) {
    type.Field("_camera", &MapUI::_camera, Required)
        .Field("_sky", &MapUI::_sky, Required)
        .Field("_mapGroups", &MapUI::_mapGroups);
}

BiomeInfo* MapUI::CurrentBiomeInfo() const {
    return CurrentMapGroups() ? CurrentMapGroups()->BiomeInfo.Get() : nullptr;
}

void MapUI::OnWake() {
    MapUICamera = _camera;
    // There is more than one map, and the level buttons unload whichever is open.
    ScenesHandler::MapSceneName = GetObject().GetScene()->Name();
    if (LevelManager::Instance) {
        LevelManager::Instance->UnloadCurrentLevel();
    }
    MapSwiper::OnNodeChange.Add(this, &MapUI::ChangeNode);
    ShowPopupsThrough(_camera);
}

void MapUI::OnDestroy() {
    // Without this the popup canvas would still refer to the camera of the map that is going away.
    ShowPopupsThrough(nullptr);
}

void MapUI::ChangeNode(int, Object& position) {
    const auto holdsNode = [&](const MapGroups& group) { return std::ranges::count(group.Nodes, Ref(&position)) > 0; };
    const auto group = std::ranges::find_if(_mapGroups, holdsNode);
    // A node that is in no group leaves the present sky and group in place.
    if (group == _mapGroups.end() || &*group == CurrentMapGroups()) {
        return;
    }
    // The first group has no earlier sky to fade from, so its sprite appears at once.
    if (CurrentMapGroups()) {
        FadeSkyTo(group->Sprite);
    } else {
        _sky->Tint = Color::White();
        _sky->SetSprite(group->Sprite);
    }
    // Set before the event, so that a listener that asks for CurrentMapGroups gets the new group.
    _currentMapIndex = static_cast<int>(group - _mapGroups.begin());
    OnMapGroupsChanged(*group);
}

void MapUI::FadeSkyTo(Sprite* sprite) {
    // _sky is about to refer to the copy, so the old object is kept here until the fade has ended
    // and it can be destroyed. Until then it fills in behind the half-transparent copy.
    const Ref<Object> previous = &_sky->GetObject();
    _sky = &Instantiate(*_sky, previous->Parent());
    _sky->GetObject().SetLocalScale({1, 1});
    _sky->SetSprite(sprite);
    _sky->Tint.A = 0;
    TweenAlpha(_sky, 1, FADE_DURATION).OnComplete(previous.Get(), &Object::Destroy);
}

} // namespace bb
