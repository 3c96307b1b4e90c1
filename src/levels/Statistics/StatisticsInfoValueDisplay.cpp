/*
 * Writes the run's total of one item into a text. Events from StatisticsManager bring the changes,
 * and OnEnable reads the total that already stands.
 */
#include "levels/Statistics/StatisticsInfoValueDisplay.h"

#include "engine/core/Format.h"
#include "engine/ui/Text.h"
#include "foundation/Utils/ScriptableWithID.h"
#include "levels/Statistics/StatisticsManager.h"

namespace bb {

void StatisticsInfoValueDisplay::Describe(Type<StatisticsInfoValueDisplay>& type) {
    type.Field("_infoValue", &StatisticsInfoValueDisplay::_infoValue, Required)
        .Field("_text", &StatisticsInfoValueDisplay::_text, Required)
        .Field("_visualAdd", &StatisticsInfoValueDisplay::_visualAdd)
        .Field("_formatting", &StatisticsInfoValueDisplay::_formatting);
}

void StatisticsInfoValueDisplay::OnWake() {
    // A new run starts with no prizes and sends no OnPrizeChanged for the old ones, so the reset
    // has to bring the text back.
    StatisticsManager::OnDataReset.Add(this, [this] { Show(0); });
    StatisticsManager::OnPrizeChanged.Add(this, [this](const ScriptableWithID& item, int total) {
        if (&item == _infoValue.Get()) {
            Show(total);
        }
    });
}

void StatisticsInfoValueDisplay::OnEnable() {
    const StatisticsManager* statistics = StatisticsManager::Instance;
    // Before the first level starts there is no Data, and the text stays as it is.
    if (statistics && statistics->Data) {
        Show(statistics->Data->GetPrizeAmount(_infoValue));
    }
}

void StatisticsInfoValueDisplay::Show(int value) const {
    if (_text) {
        // Only the shown number is shifted: with _visualAdd at 1, a total of 4 reads 5.
        _text->SetText(FormatText(_formatting, SaturatingAdd(value, _visualAdd)));
    }
}

} // namespace bb
