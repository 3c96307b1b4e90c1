#pragma once

#include "foundation/Utils/ScriptableWithID.h"
#include "screens/UI/ButtonBase.h"

namespace bb {

class Image;

// The tab of one set in the decoration picker, highlighted while the set holds something new.
class ElementSet final : public ButtonBase {
public:
    static void Describe(Type<ElementSet>& type);

    void Setup(SetInfo* set);

    Event<SetInfo*> OnSelected;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnButtonClick() override { OnSelected(_setInfo); }
    void Refresh() const;

    Ref<Image> _icon;
    Ref<Image> _highlight;
    Ref<SetInfo> _setInfo;
};

} // namespace bb
