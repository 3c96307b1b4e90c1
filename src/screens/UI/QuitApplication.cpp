/*
 * Opens a question box where the platform check allows it: "Yes" runs Application::Quit, while
 * "No" has no action and only hides the box.
 */
#include "screens/UI/QuitApplication.h"

#include "engine/device/Application.h"
#include "foundation/Utils/ObjectVisibility.h"
#include "screens/UI/PopupMessage.h"

namespace bb {

void QuitApplication::Quit() const {
    if (HideOnMobileDevices::CheckIfOnCorrectPlatform()) {
        PopupMessage::Open("Quit Application", "Are you sure you want to quit Brambloks?",
                           PopupMessage::Buttons{{"Yes", &Application::Quit}, {"No"}});
    }
}

} // namespace bb
