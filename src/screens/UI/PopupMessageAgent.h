#pragma once

#include "screens/UI/PopupMessage.h"

namespace bb {

// Lets content open a message box with an "Okay" button.
class PopupMessageAgent final : public Component {
public:
    static void Describe(Type<PopupMessageAgent>& type);

    void OpenMessage() const { OpenMessage(_template); }
    void OpenMessage(const PopupMessage* original) const;

private:
    Ref<PopupMessage> _template;
    Ref<Sprite> _sprite;
    std::string _title;
    std::string _message;
};

} // namespace bb
