#pragma once

#include "customisation/Decoration/DecorationInfo.h"
#include "engine/scene/Component.h"

namespace bb {

class RectTransform;

// Stands the fruit bowl on the table, or on the floor while the room has none.
class DisplayHomeDecorationFruits final : public Component {
public:
    static void Describe(Type<DisplayHomeDecorationFruits>& type);

private:
    static constexpr float PLACE_DELAY = 0.1f;

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Place(float seconds) const;

    Ref<DecorationType> _tableType;
    Ref<RectTransform> _rt;
    float _duration = 0.1f;
    Vec2 _positionNoTable{};
    Vec2 _positionOnTable{};
};

} // namespace bb
