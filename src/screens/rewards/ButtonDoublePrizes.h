#pragma once

#include <optional>
#include <vector>

#include "engine/device/Device.h"
#include "foundation/Utils/ScriptableWithID.h"
#include "screens/rewards/ButtonBaseWithWatchAd.h"

namespace bb {

// Gives some of the run's prizes once more for a watched ad; with ads switched off, at once.
class ButtonDoublePrizes final : public ButtonBaseWithWatchAd {
public:
    static void Describe(Type<ButtonDoublePrizes>& type);

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override { CancelCall("ShowDoubled"); }
    void OnSuccess() override;
    void ShowDoubled() const;

    // The panel that holds the button, and the badge that takes its place.
    Ref<Object> _mainGO;
    Ref<Object> _doubledGO;
    std::vector<Ref<ScriptableWithID>> _doubleThese;
    DesignerEvent _onSuccess;
    bool _overrideReachability = false;
    NetworkReachability _reachability = NetworkReachability::NotReachable;
    bool _show2xHasDelay = false;
    // One run's prizes are doubled once, however often this is enabled.
    bool _given = false;
};

} // namespace bb
