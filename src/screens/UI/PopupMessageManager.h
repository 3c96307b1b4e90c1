#pragma once

#include "screens/UI/PopupMessage.h"

namespace bb {

struct AddressablesUtilsPopup;

// Makes and stacks the message boxes, those of failed downloads too. It outlives the scene that brings it.
// Closing a box here leaves the time scale alone: only PopupMessage::HidePopup gives it back.
class PopupMessageManager final : public Component {
public:
    static inline Ref<PopupMessageManager> Instance;
    // The open boxes, oldest first.
    static inline std::vector<Ref<PopupMessage>> Popups;

    static void Describe(Type<PopupMessageManager>& type);
    static void ClosePopup(PopupMessage* box);
    static void CloseLastPopup();
    // One after another, newest first.
    Task<> CloseAllPopups();

    PopupMessage* OpenPopup(Sprite* sprite, const std::string& title, const std::string& body,
                            const PopupMessageButtons& buttons);
    // Without an original it copies the manager's template.
    PopupMessage* OpenPopup(const PopupMessage* original, Sprite* sprite, const std::string& title,
                            const std::string& body, const PopupMessageButtons& buttons);

private:
    void OnWake() override;
    void ShowRequest(const AddressablesUtilsPopup& request);

    Ref<PopupMessage> _template;
    Ref<Object> _content;
};

} // namespace bb
