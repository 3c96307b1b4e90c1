/*
 * Records where each target was laid out, then places the targets from those records on every
 * enable and every pause, mirrored when the input mode is left-handed.
 */
#include "levels/Powerups/PowerupInGameplayUIPlacing.h"

#include "character/Input/ActorInput.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Game/GameManager.h"
#include "screens/UI/hud/ViewPause.h"

namespace bb {

void PowerupInGameplayUIPlacing::Describe(Type<PowerupInGameplayUIPlacing>& type) {
    type.Field("_targets", &PowerupInGameplayUIPlacing::_targets);
}

void PowerupInGameplayUIPlacing::OnWake() {
    for (const RectTransform* target : _targets) {
        // An unset target still gets an entry, so that one index serves both lists.
        _position.push_back(target ? target->AnchoredPosition() : Vec2{});
    }
    // The hand can be changed from the pause view.
    ViewPause::OnPaused.Add(this, &PowerupInGameplayUIPlacing::OnEnable);
}

void PowerupInGameplayUIPlacing::OnEnable() {
    const bool mirrored = GameManager::Settings().InputMode == ActorInput::InputMode::LeftHanded;
    const Vec2 corner(mirrored ? 1 : 0, 0);
    for (std::size_t i = 0; i < _targets.size(); ++i) {
        if (_targets[i]) {
            _targets[i]->SetAnchors(corner, corner);
            // Starts from the recorded position, not the current one, so repeated calls do not
            // flip it back: (120, 40) becomes (-120, 40) each time.
            _targets[i]->SetAnchoredPosition(_position[i] * Vec2(mirrored ? -1 : 1, 1));
        }
    }
}

} // namespace bb
