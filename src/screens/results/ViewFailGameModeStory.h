#pragma once

#include "screens/results/ViewFailGameMode.h"

namespace bb {

class SoundGroup;

// The continue row of every level but the endless one. On a golden level it also takes away the run's fruit, and
// offers it back for a watched ad.
class ViewFailGameModeStory final : public ViewFailGameMode {
public:
    static void Describe(Type<ViewFailGameModeStory>& type);

    bool IsRelevant() const override;
    bool CanContinue() const override;
    int Cost() const override;
    bool ReloadLevel() const override { return true; }

    // Gives the fruit back.
    void Save();

private:
    void OnWake() override;
    void OnEnable() override;

    Ref<ValueBool> _isGoldLevel;
    Ref<CurrencyInfo> _currecyForAd;
    Ref<Object> _saveWithAdGO;
    Ref<Text> _saveAmount;
    Ref<SoundGroup> _savedSound;
    int _amountToSave = 0;
    // How much of the run's fruit an earlier fail has dealt with.
    int _settled = 0;
};

} // namespace bb
