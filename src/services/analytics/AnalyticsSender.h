#pragma once

#include "engine/scene/Component.h"
#include "services/analytics/AnalyticsSenderFor.h"

namespace bb {

// Decides which of the game's happenings become analytics events. A subclass takes them to a service.
class AnalyticsSender : public Component {
public:
    static inline Ref<AnalyticsSender> Instance;

    // Makes these the parameters, and sends.
    bool Send(const std::string& name, AnalyticsParameters parameters);
    // False for an event without parameters.
    virtual bool SendCustomEvent(const std::string& name);
    // False before the saves are read, and for the same screen twice running.
    virtual bool SendScreenEvent(const std::string& screenClass, const std::string& screenName);

    AnalyticsParameters Parameters;
    AnalyticsSenderForAds ForAds{*this};
    AnalyticsSenderForLevel ForLevel{*this};
    AnalyticsSenderForCosmetics ForCosmetics{*this};
    AnalyticsSenderForDecorations ForDecorations{*this};
    AnalyticsSenderForCrossPromo ForCrosspromo{*this};
    Event<> OnDataSend;

protected:
    AnalyticsSender() = default;

    void OnWake() override;
    virtual void Log(const std::string& key) const;

private:
    std::string _lastScreenClass;
    std::string _lastScreenName;
    bool _canScreenLog = false;
};

namespace Framework::Core {

// Hands the events to the analytics wrapper.
class FirebaseAnalyticsSender final : public AnalyticsSender {
public:
    bool SendCustomEvent(const std::string& name) override;
    bool SendScreenEvent(const std::string& screenClass, const std::string& screenName) override;

private:
    void OnWake() override;

    Ref<FirebaseAnalyticsModuleData> _analyticsModuleData;
};

} // namespace Framework::Core

} // namespace bb
