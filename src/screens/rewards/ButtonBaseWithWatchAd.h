#pragma once

#include <string>

#include "screens/UI/ButtonBase.h"

namespace bb {

// A button that gives something for watching an ad. Time and sound are back before any reaction is called.
class ButtonBaseWithWatchAd : public ButtonBase {
public:
    static void Describe(Type<ButtonBaseWithWatchAd>& type);

protected:
    // Ignored while its own ad is pending.
    void OnButtonClick() override;
    // Ads are switched off for this player.
    virtual void OnNoAds() { OnSuccess(); }
    // Restarts the interstitials' cooldown.
    virtual void OnSuccess();
    virtual void OnAbort();
    virtual void OnFail();
    virtual void NoInternet() {}

private:
    Task<> ShowAd();

    // What analytics knows this button as.
    std::string _adSource;
    Task<> _showing;
};

// Leaves the reactions to designer events.
class ButtonBaseWithWatchAdEvents : public ButtonBaseWithWatchAd {
public:
    static void Describe(Type<ButtonBaseWithWatchAdEvents>& type);

protected:
    void OnNoAds() override { _onNoAds(); }
    void OnSuccess() override;
    void OnFail() override { _onFail(); }

private:
    DesignerEvent _onNoAds;
    DesignerEvent _onSuccess;
    DesignerEvent _onFail;
};

} // namespace bb
