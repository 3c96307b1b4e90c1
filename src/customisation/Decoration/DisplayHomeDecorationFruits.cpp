/*
 * Moves a RectTransform between two positions, depending on whether a decoration of the table type
 * is equipped. Loading, enabling and a change of the table slot all lead to Place, which reads the
 * state afresh. Only the slot change passes _duration; the others pass zero seconds.
 */
#include "customisation/Decoration/DisplayHomeDecorationFruits.h"

#include "customisation/Decoration/DecorationManager.h"
#include "engine/animation/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "foundation/Save/SaveManager.h"

namespace bb {

void DisplayHomeDecorationFruits::Describe(Type<DisplayHomeDecorationFruits>& type) {
    using Self = DisplayHomeDecorationFruits;
    type.Field("_tableType", &Self::_tableType, Required)
        .Field("_rt", &Self::_rt, Required)
        .Field("_duration", &Self::_duration)
        .Field("_positionNoTable", &Self::_positionNoTable)
        .Field("_positionOnTable", &Self::_positionOnTable);
}

void DisplayHomeDecorationFruits::OnWake() {
    SaveManager::OnLoaded.Add(this, [this] { Place(0); });
    DecorationManager::OnDecorationChanged.Add(this, [this](DecorationType* type, DecorationInfo*) {
        if (type == _tableType.Get()) {
            Place(_duration);
        }
    });
}

void DisplayHomeDecorationFruits::OnEnable() {
    CallAfter(PLACE_DELAY, "Place", [this] { Place(0); });
}

void DisplayHomeDecorationFruits::OnDisable() {
    if (_rt) {
        // A move cut short here is made good by OnEnable, which places the object again.
        Tweens::Kill(&_rt->GetObject());
    }
}

void DisplayHomeDecorationFruits::Place(float seconds) const {
    if (!_rt || !DecorationManager::Instance) {
        return;
    }
    const bool hasTable = DecorationManager::Instance->Utils.GetEquippedDecorationByType(_tableType) != nullptr;
    // Swapping one table for another raises two events, first with the slot empty, then filled.
    // Killing the move begun by the first lets the second one decide where the object ends.
    Tweens::Kill(&_rt->GetObject());
    TweenAnchoredPosition(_rt, hasTable ? _positionOnTable : _positionNoTable, seconds);
}

} // namespace bb
