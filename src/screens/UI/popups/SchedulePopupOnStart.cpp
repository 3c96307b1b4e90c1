#include "screens/UI/popups/SchedulePopupOnStart.h"

#include "engine/storage/Preferences.h"
#include "engine/ui/Popup.h"

namespace bb {
namespace {

constexpr std::string_view STARTS_KEY = "Scheduler_Starts";

} // namespace

void SchedulePopupOnStart::Module::Describe(Type<Module>& type) {
    type.Field("StartsNumber", &Module::StartsNumber)
        .Field("PopupName", &Module::PopupName, Required)
        .Field("Delay", &Module::Delay);
}

void SchedulePopupOnStart::Describe(Type<SchedulePopupOnStart>& type) {
    type.Field("_modules", &SchedulePopupOnStart::_modules);
}

void SchedulePopupOnStart::Check() {
    CancelAllCalls();
    const auto due = std::ranges::find_if(
        _modules, [&](const Module& entry) { return !entry.Done && entry.StartsNumber == _starts; });
    if (due == _modules.end()) {
        return;
    }
    CallAfter(due->Delay, "Show", [due] {
        due->Done = true;
        Popup::Open(due->PopupName);
    });
}

void SchedulePopupOnStart::OnWake() {
    _starts = SaturatingAdd(Preferences::GetInt(STARTS_KEY), 1);
    Preferences::SetInt(STARTS_KEY, _starts);
}

} // namespace bb
