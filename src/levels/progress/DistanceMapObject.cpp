/*
 * Ties objects in the level to their marks on the progress bar. Enabling an object adds its mark
 * and disabling it removes the mark; in between, the mark hands its progress image to UpdateTarget
 * for colouring. The checkpoint variant also listens for touched checkpoints and restyles the icon
 * of its own mark.
 */
#include "levels/progress/DistanceMapObject.h"

#include "character/Actor/ActorController.h"
#include "character/Checkpoint/Checkpoint.h"
#include "character/Checkpoint/CheckpointManager.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "levels/progress/DistanceMap.h"
#include "levels/progress/DistanceMapElement.h"

namespace bb {

void DistanceMapObject::Describe(Type<DistanceMapObject>& type) {
    type.Field("CustomUIIcon", &DistanceMapObject::CustomUIIcon)
        .Field("CustomUIElement", &DistanceMapObject::CustomUIElement)
        .Field("_fillTarget", &DistanceMapObject::_fillTarget)
        .Field("_target", &DistanceMapObject::_target)
        .Field("_gradient", &DistanceMapObject::_gradient)
        .Field("_min", &DistanceMapObject::_min)
        .Field("_max", &DistanceMapObject::_max);
}

void DistanceMapObject::UpdateTarget(Image* fill) const {
    if (!fill || _fillTarget == FillTarget::Unchanged) {
        return;
    }
    if (_fillTarget == FillTarget::None) {
        fill->SetEnabled(false);
        return;
    }
    // In Player mode with no character present, the distance is measured to _target instead; if
    // that is empty too, the tint stays as it was.
    const ActorController* player = _fillTarget == FillTarget::Player ? ActorController::Instance.Get() : nullptr;
    if (const Object* target = player ? &player->GetObject() : _target.Get()) {
        // Only the horizontal distance counts, on either side. With _min 0 and _max 20, a target 5
        // away reads the gradient at 0.25.
        fill->Tint = _gradient.Evaluate(InverseLerp(_min, _max, std::abs(target->Position().x - Position().x)));
    }
}

void DistanceMapObject::OnEnable() {
    DistanceMap::AddObjectElement(*this);
}

void DistanceMapObject::OnDisable() {
    DistanceMap::RemoveObjectElement(*this);
}

void DistanceMapObjectForCheckpoint::Describe(Type<DistanceMapObjectForCheckpoint>& type) {
    type.Base<DistanceMapObject>()
        .Field("_selectedScale", &DistanceMapObjectForCheckpoint::_selectedScale)
        .Field("_unvisitedColor", &DistanceMapObjectForCheckpoint::_unvisitedColor)
        .Field("_visitedColor", &DistanceMapObjectForCheckpoint::_visitedColor);
}

void DistanceMapObjectForCheckpoint::OnFirstFrame() {
    // Hears of every checkpoint, not just its own, so that the mark that was large shrinks back
    // when another one is touched.
    Checkpoint::OnUpdated.Add(this, [this](const Checkpoint& touched) { Refresh(&touched); });
    // Passing its own checkpoint leaves the saved position to decide whether the mark starts out
    // large.
    Refresh(Get<Checkpoint>());
}

void DistanceMapObjectForCheckpoint::Refresh(const Checkpoint* touched) const {
    const DistanceMapElement* mark = DistanceMap::GetElement(GetObject());
    Image* icon = mark ? mark->Icon() : nullptr;
    if (!icon) {
        return;
    }
    const CheckpointManager* manager = CheckpointManager::Instance;
    const bool selected = touched == Get<Checkpoint>() && manager && manager->Save.IsTheSame(Position());
    // Strictly to the right: a character at the very same x has not passed yet.
    const bool passed = ActorController::Instance && ActorController::Instance->Position().x > Position().x;
    icon->GetObject().SetLocalScale(Vec2(selected ? _selectedScale : 1));
    icon->Tint = selected || passed ? _visitedColor : _unvisitedColor;
}

} // namespace bb
