/*
 * Tells a caller whether the network can be reached, and tells the player too when it cannot.
 */
#include "screens/UI/UIExtensions.h"

#include "engine/device/Device.h"
#include "screens/UI/PopupMessage.h"

namespace bb {

bool UIExtensions::HasInternetCheckWithPopupMessage() {
    if (Device::IsNetworkReachable()) {
        return true;
    }
    // The answer does not wait for the player to close the box.
    PopupMessage::Open("No Internet", "Please ensure you have internet and try again!", PopupMessage::Buttons{{"OK"}});
    return false;
}

} // namespace bb
