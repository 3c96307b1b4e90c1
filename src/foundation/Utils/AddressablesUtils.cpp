/*
 * Turns the outcome of a content operation into a yes or no, and asks for a popup on a no. The
 * handle overloads fill in default texts or a retry button and end in the overload that takes a
 * status, where the message is chosen. Waiting is separate: WaitForDownloadAsync only reports
 * progress and leaves judging the result to the caller.
 */
#include "foundation/Utils/AddressablesUtils.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"

namespace bb {
namespace {

constexpr float SILENT_SECONDS = 0.5f;

} // namespace

bool AddressablesUtils::IsDoneWithPopup(const ContentHandle& handle, Retry retry) {
    return IsDoneWithPopup(handle, RetryButton(std::move(retry)));
}

bool AddressablesUtils::IsDoneWithPopup(const ContentHandle& handle, Buttons buttons) {
    return IsDoneWithPopup(handle, ADDRESSABLE_IS_DONE_TITLE, ADDRESSABLE_IS_DONE_TEXT, std::move(buttons));
}

bool AddressablesUtils::IsDoneWithPopup(const ContentHandle& handle, std::string title, std::string text, Retry retry) {
    return IsDoneWithPopup(handle, std::move(title), std::move(text), RetryButton(std::move(retry)));
}

bool AddressablesUtils::IsDoneWithPopup(const ContentHandle& handle, std::string title, std::string text,
                                        Buttons buttons) {
    if (!handle.Error().empty()) {
        Log::Error("A content operation failed: {}", handle.Error());
    }
    // A handle that is not valid has no status to ask for, so it counts as failed.
    const OperationStatus status = handle.IsValid() ? handle.Status() : OperationStatus::Failed;
    return IsDoneWithPopup(status, std::move(title), std::move(text), std::move(buttons));
}

bool AddressablesUtils::IsDoneWithPopup(OperationStatus status, std::string title, std::string text, Buttons buttons) {
    if (status == OperationStatus::Succeeded) {
        return true;
    }
    // Being offline overrides even the caller's own title and text, but the buttons stay. When
    // online, an empty title gets the default, while an empty text is left empty.
    if (!Device::IsNetworkReachable()) {
        title = "No Internet!";
        text = "No internet connection was found.\nPlease check it out and retry.";
    } else if (title.empty()) {
        title = ADDRESSABLE_IS_DONE_TITLE;
    }
    OnPopupMessageRequested({std::move(title), std::move(text), std::move(buttons)});
    return false;
}

AddressablesUtils::Buttons AddressablesUtils::RetryButton(Retry retry) {
    return {{"Retry", std::move(retry)}};
}

Task<> AddressablesUtils::WaitForDownloadAsync(ContentHandle handle, std::function<void(int)> progress) {
    for (float elapsed = 0; !handle.IsDone(); elapsed += Time::Delta()) {
        if (elapsed > SILENT_SECONDS && progress) {
            progress(Percentage(handle.GetDownloadStatus()));
        }
        co_await NextFrame();
    }
}

// A fraction of 0.456 gives 46; 0.125 gives 12.5 and so 12, while 0.375 gives 37.5 and so 38.
int AddressablesUtils::Percentage(const DownloadStatus& status) {
    return RoundToInt(status.Fraction() * 100);
}

} // namespace bb
