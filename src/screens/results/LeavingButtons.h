#pragma once

#include "foundation/Utils/ScriptableWithID.h"
#include "screens/UI/ButtonBase.h"

namespace bb {

// Reports that the player leaves for home. Going there is bound in the content, after this.
class ButtonMain final : public ButtonBase {
public:
    static void Describe(Type<ButtonMain>& type);

private:
    void OnButtonClick() override;

    // Whether that gives up a level.
    bool _quitting = true;
};

// Opens the rating prompt, once for its marker.
class ButtonOpenRatingWithInfo final : public ButtonBase {
public:
    static void Describe(Type<ButtonOpenRatingWithInfo>& type);

    Ref<ScriptableWithID> Info;

private:
    void OnButtonClick() override;
};

} // namespace bb
