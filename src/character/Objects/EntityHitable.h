#pragma once

#include "character/Objects/EntityBase.h"
#include "character/Objects/IHitable.h"

namespace bb {

// A creature or thing that the character can knock out of the way.
class EntityHitable final : public EntityBaseWithController, public IHitable {
public:
    static void Describe(Type<EntityHitable>& type);

    bool IsTrigger() const override { return _isTrigger; }
    void GetAttacked(bool slam) override;

private:
    bool _isTrigger = true;
    bool _onlySlam = false;
    float _shakeCamera = 10;
    DesignerEvent _onAttacked;
};

} // namespace bb
