/*
 * Turns a name and a set of parameters into one event for the Firebase wrapper. Send stores the
 * parameters in the shared Parameters member and then calls the virtual SendCustomEvent, so an
 * override reads them from there and not from an argument. The base versions act as filters: an
 * empty set or a repeated screen ends the event before the wrapper sees it. Waking publishes the
 * instance and starts the level, cosmetics and decoration listeners.
 */
#include "services/analytics/AnalyticsSender.h"

#include "engine/content/Content.h"
#include "foundation/Save/SaveManager.h"
#include "foundation/Utils/FancyLogger.h"
#include "platform/analytics/AnalyticsService.h"

namespace bb {

bool AnalyticsSender::Send(const std::string& name, AnalyticsParameters parameters) {
    Parameters = std::move(parameters);
    return SendCustomEvent(name);
}

bool AnalyticsSender::SendCustomEvent(const std::string&) {
    return !Parameters.empty();
}

bool AnalyticsSender::SendScreenEvent(const std::string& screenClass, const std::string& screenName) {
    // A screen refused before the saves are read is not remembered, so it can still be reported
    // afterwards.
    if (!_canScreenLog || (screenClass == _lastScreenClass && screenName == _lastScreenName)) {
        return false;
    }
    // Only the last pair is kept: screens A, A, B, A in a row give events for A, B and A.
    _lastScreenClass = screenClass;
    _lastScreenName = screenName;
    return true;
}

void AnalyticsSender::OnWake() {
    Instance = this;
    GetObject().KeepAcrossScenes();
    SaveManager::OnLoaded.Add(this, [this] { _canScreenLog = true; });
    ForLevel.Setup();
    ForCosmetics.Setup();
    ForDecorations.Setup();
}

// A parameter without a value is listed with nothing between its brackets, although the wrapper
// leaves it out of the event.
void AnalyticsSender::Log(const std::string& key) const {
    std::string listed;
    for (const auto& [name, value] : Parameters) {
        listed += fmt::format("{0}: <<{1}>>, ", name, value.value_or(""));
    }
    // Less the comma and blank after the last.
    listed.resize(listed.size() - std::min<std::size_t>(listed.size(), 2));
    const std::string sender = "Framework.Core." + TypeName(typeid(*this));
    FancyLogger::LogThirdParty(fmt::format("{0} event sent: <<{1}>>\n{2}", sender, key, listed));
}

namespace Framework::Core {

bool FirebaseAnalyticsSender::SendCustomEvent(const std::string& name) {
    if (!AnalyticsSender::SendCustomEvent(name) || !_analyticsModuleData) {
        return false;
    }
    _analyticsModuleData->SendCustomEvent(name, Parameters);
    Log(name);
    OnDataSend();
    return true;
}

bool FirebaseAnalyticsSender::SendScreenEvent(const std::string& screenClass, const std::string& screenName) {
    return AnalyticsSender::SendScreenEvent(screenClass, screenName) &&
           Send(AnalyticsService::SCREEN_VIEW_EVENT, {{AnalyticsService::SCREEN_CLASS_PARAMETER, screenClass},
                                                      {AnalyticsService::SCREEN_NAME_PARAMETER, screenName}});
}

void FirebaseAnalyticsSender::OnWake() {
    AnalyticsSender::OnWake();
    _analyticsModuleData = Content::LoadBuiltIn<FirebaseAnalyticsModuleData>("Firebase/FirebaseAnalyticsData");
}

} // namespace Framework::Core

} // namespace bb
