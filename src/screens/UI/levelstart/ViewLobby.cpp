/*
 * Starts a multiplayer level from its lobby and warns the player when the device is offline. The
 * check runs half a second after the view is enabled and again on each press of Retry, while Close
 * sends the player to "Main".
 */
#include "screens/UI/levelstart/ViewLobby.h"

#include "engine/device/Device.h"
#include "engine/ui/GameEventMessage.h"
#include "levels/Level/LevelInfo.h"
#include "screens/UI/PopupMessage.h"
#include "screens/UI/levelstart/LevelStart.h"

namespace bb {
namespace {

constexpr std::string_view CHECK = "CheckInternetReachability";
constexpr float CHECK_DELAY = 0.5f;

} // namespace

void ViewLobby::Describe(Type<ViewLobby>& type) {
    type.Field("_multiplayerLevel", &ViewLobby::_multiplayerLevel, Required)
        .Action("StartLevel", &ViewLobby::StartLevel);
}

void ViewLobby::StartLevel() {
    LevelStart::Report("ViewLobbyStartLevel", _multiplayerLevel);
    LevelStart::Play(_multiplayerLevel);
}

void ViewLobby::OnEnable() {
    CallAfter(CHECK_DELAY, CHECK, &ViewLobby::CheckInternetReachability);
}

void ViewLobby::OnDisable() {
    // The call is scheduled by name so that a view left within the half second opens no popup.
    CancelCall(CHECK);
}

void ViewLobby::CheckInternetReachability() {
    _popupNoInternet = nullptr;
    if (Device::IsNetworkReachable()) {
        return;
    }
    // The popup can outlive this view, so the callback holds a Ref and tests it before use. A
    // retry checks at once, without the delay, and opens a new popup if the network is still
    // missing.
    const auto retry = [self = Ref(this)] {
        if (self) {
            self->CheckInternetReachability();
        }
    };
    const PopupMessage::Buttons buttons = {{"Retry", retry}, {"Close", [] { GameEventMessage::Send("Main"); }}};
    _popupNoInternet =
        PopupMessage::Open("No Internet Connection!", "Please check your internet connection and retry!", buttons);
}

} // namespace bb
