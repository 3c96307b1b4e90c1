#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/content/ContentHandle.h"
#include "engine/core/Event.h"
#include "engine/core/Task.h"

namespace bb {

// A button of a popup that reports a failed download.
struct AddressablesUtilsButton {
    std::string Text;
    std::function<void()> Action = nullptr;
    bool HidePopup = true;
};

// Asks whoever shows message boxes to report a failed download.
struct AddressablesUtilsPopup {
    std::string Title;
    std::string Message;
    std::vector<AddressablesUtilsButton> Buttons;
};

// Waits for content operations, and turns their failures into popup requests.
class AddressablesUtils {
public:
    using Buttons = std::vector<AddressablesUtilsButton>;
    using Retry = std::function<void()>;

    static constexpr const char* ADDRESSABLE_IS_DONE_TITLE = "Download Not Available";
    static constexpr const char* ADDRESSABLE_IS_DONE_TEXT =
        "Looks like a download is not available.\nPlease retry it later.";

    static inline Event<const AddressablesUtilsPopup&> OnPopupMessageRequested;

    // True when the operation succeeded; otherwise a popup is requested. The handle is not released.
    static bool IsDoneWithPopup(const ContentHandle& handle, Retry retry);
    static bool IsDoneWithPopup(const ContentHandle& handle, Buttons buttons);
    static bool IsDoneWithPopup(const ContentHandle& handle, std::string title, std::string text, Retry retry);
    static bool IsDoneWithPopup(const ContentHandle& handle, std::string title, std::string text, Buttons buttons);
    static bool IsDoneWithPopup(OperationStatus status, std::string title, std::string text, Buttons buttons);

    static Buttons RetryButton(Retry retry);

    // After half a second of game time, reports the whole percentage on every frame.
    static Task<> WaitForDownloadAsync(ContentHandle handle, std::function<void(int)> progress = nullptr);
    // Halves go to the even neighbour.
    static int Percentage(const DownloadStatus& status);
};

} // namespace bb
