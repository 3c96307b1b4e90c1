/*
 * Asks the hook anew on each call, so loaded settings take the place of the static defaults as
 * soon as an answer has the right type.
 */
#include "engine/ui/UiSettings.h"

namespace bb {

void UiSettings::Describe(Type<UiSettings>& type) {
    type.Field("DragThreshold", &UiSettings::DragThreshold)
        .Field("SinkSeconds", &UiSettings::SinkSeconds)
        .Field("RiseSeconds", &UiSettings::RiseSeconds);
}

const UiSettings& UiSettings::Current() {
    static const UiSettings DEFAULTS;
    const auto* loaded = dynamic_cast<UiSettings*>(OnLoadResource.Ask(nullptr, "UiSettings"));
    return loaded ? *loaded : DEFAULTS;
}

} // namespace bb
