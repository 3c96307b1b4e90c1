/*
 * Copies a template into the content object for each message, fills the copy and keeps it in the
 * static list Popups. Closing a box starts its fade and drops it from the list at once, so a box
 * that is still fading no longer counts as open. Requests raised through AddressablesUtils take
 * the same path as direct calls, with the manager's own template.
 */
#include "screens/UI/PopupMessageManager.h"

#include "foundation/Utils/AddressablesUtils.h"

namespace bb {
namespace {

constexpr double CLOSING_INTERVAL = 0.15;

} // namespace

void PopupMessageManager::Describe(Type<PopupMessageManager>& type) {
    type.Field("_template", &PopupMessageManager::_template, Required)
        .Field("_content", &PopupMessageManager::_content, Required)
        .Action(
            "CloseLastPopup", +[](PopupMessageManager&) { CloseLastPopup(); })
        .Action("CloseAllPopups", &PopupMessageManager::CloseAllPopups);
}

void PopupMessageManager::ClosePopup(PopupMessage* box) {
    if (box) {
        box->Unsetup();
    }
    // Entries whose box is already gone are erased too. CloseAllPopups relies on this: a null last
    // entry still leaves the list, so its loop comes to an end.
    std::erase_if(Popups, [box](PopupMessage* open) { return !open || open == box; });
}

void PopupMessageManager::CloseLastPopup() {
    if (!Popups.empty()) {
        ClosePopup(Popups.back());
    }
}

Task<> PopupMessageManager::CloseAllPopups() {
    while (!Popups.empty()) {
        CloseLastPopup();
        co_await RealSeconds(CLOSING_INTERVAL);
    }
}

PopupMessage* PopupMessageManager::OpenPopup(Sprite* sprite, const std::string& title, const std::string& body,
                                             const PopupMessageButtons& buttons) {
    return OpenPopup(_template, sprite, title, body, buttons);
}

PopupMessage* PopupMessageManager::OpenPopup(const PopupMessage* original, Sprite* sprite, const std::string& title,
                                             const std::string& body, const PopupMessageButtons& buttons) {
    // A null original, as from an agent with no template set, falls back to the manager's
    // template.
    PopupMessage& box = Instantiate(original ? *original : *_template, _content.Get());
    box.GetObject().SetLocalScale({1, 1});
    box.Setup(sprite, title, body, buttons);
    Popups.emplace_back(&box);
    _content->SetActive(true);
    return &box;
}

void PopupMessageManager::OnWake() {
    Instance = this;
    GetObject().KeepAcrossScenes();
    AddressablesUtils::OnPopupMessageRequested.Add(this, &PopupMessageManager::ShowRequest);
}

void PopupMessageManager::ShowRequest(const AddressablesUtilsPopup& request) {
    PopupMessage::Buttons buttons;
    for (const AddressablesUtilsButton& button : request.Buttons) {
        buttons.push_back({button.Text, button.Action, button.HidePopup});
    }
    // A list is passed even when the request has no buttons, so by the rule for
    // PopupMessageButtons the box stops game time.
    OpenPopup(nullptr, request.Title, request.Message, buttons);
}

} // namespace bb
