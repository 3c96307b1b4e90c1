#pragma once

#include <string>

#include "foundation/Values/ScriptableValue.h"
#include "screens/results/FailScreen.h"

namespace bb {

class Text;

// The fail screen whose rows sell a continue.
class ViewFail final : public FailScreen {
public:
    static void Describe(Type<ViewFail>& type);
    // "1m05s": without its leading zeros and empty units.
    static std::string FormatTime(int seconds);

    // Carries out a continue that has been paid for.
    void Continue(bool reloadLevel);

    // Once for each opening.
    Event<> OnSetup;
    Event<> OnContinue;

private:
    void Setup() override;

    Ref<ValueInt> _livesCurrent;
    Ref<ValueBool> _continueSameActor;
    Ref<ValueInt> _timeValue;
    Ref<Text> _timeAmount;
};

} // namespace bb
