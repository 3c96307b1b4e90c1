#pragma once

#include "engine/scene/Component.h"

namespace bb {

class Button;

// Begins the story. It cannot be pressed until the saves have been read.
class ButtonStart final : public Component {
public:
    static inline Event<> OnBeginStory;

    static void Describe(Type<ButtonStart>& type);

    void BeginStoryMode() const { OnBeginStory(); }

private:
    void OnWake() override;
    void SetUsable(bool usable) const;

    // That of its own object unless content names one.
    Ref<Button> _button;
};

} // namespace bb
