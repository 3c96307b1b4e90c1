/*
 * Builds the registry of ads and tells listeners when the choice of ad may have changed.
 * InstallAsync turns the declared attributes into installers, InitializeAsync runs these one after
 * another, and Register names each network's ads, stores them in _ads and passes them to
 * LoadAdSystem. _initState records how far this got. Afterwards, changes in load state, priority
 * or activity raise RefreshState.
 */
#include "services/AdsModule/AdSystem.h"

#include "engine/core/Log.h"
#include "services/AdsModule/AppPlayingTokenSource.h"
#include "services/AdsModule/LoadAdSystem.h"

namespace bb {

AdSystem& AdSystem::Instance() {
    static AdSystem instance;
    return instance;
}

Task<> AdSystem::InstallAsync() {
    if (AdSystemInitializerAttribute::Declared().empty()) {
        Log::Error("Could not find AdSystemInitializerAttribute");
        Instance()._initState = InitializeState::NoSdks;
        co_return;
    }
    std::vector<Installer> installers = CreateInstallers();
    if (installers.empty()) {
        Log::Error("No valid ad systems!");
        Instance()._initState = InitializeState::NoSdks;
        Instance()._ads.emplace();
        co_return;
    }
    // Stays alive in this coroutine's frame until initialization has ended, so the token's source
    // outlasts its use.
    AppPlayingTokenSource appRunning;
    Log::Info("AdSystem initializing!");
    co_await Instance().InitializeAsync(std::move(installers), appRunning.Token());
}

std::vector<AdSystem::Installer> AdSystem::CreateInstallers() {
    std::vector<Installer> installers;
    for (const AdSystemInitializerAttribute& declared : AdSystemInitializerAttribute::Declared()) {
        if (declared.IsAbstract) {
            Log::Error("Type {0} passed to {1} should not be abstract!", declared.Type, "AdSystemInitializerAttribute");
            continue;
        }
        if (!declared.IsInstaller) {
            Log::Error("Type {0} passed to {1} does not inherit {2}", declared.Type, "AdSystemInitializerAttribute",
                       "IInitializeAdSystem");
            continue;
        }
        std::shared_ptr<IInitializeAdSystem> instance;
        if (declared.Create) {
            Guarded(nullptr, [&] { instance = declared.Create(); });
        }
        // A null instance gives a null validator, so the cast may come before the check for
        // failure. An installer that does not implement IValidateAdSystem is used without being
        // asked.
        const auto* validator = dynamic_cast<IValidateAdSystem*>(instance.get());
        if (!instance) {
            Log::Error("Failed to create instance of {0} make sure it have a parameterless constructor.",
                       declared.Type);
        } else if (!validator || validator->ShouldUse()) {
            installers.push_back({instance, declared.NetworkName});
        }
    }
    return installers;
}

Task<bool> AdSystem::InitializeAsync(std::vector<Installer> installers, CancelToken token) {
    _ads.emplace();
    _initState = InitializeState::Initializing;
    try {
        for (const Installer& installer : installers) {
            try {
                co_await Register(installer, token);
            } catch (const Cancelled&) {
                // Cancellation has to leave the loop; any other exception ends just this
                // installer, and the next one still runs.
                throw;
            } catch (...) {
                LogCurrentException(installer.Instance.get());
            }
        }
        // Subscribed once the installers are through, so load changes during their work do not
        // raise RefreshState from here.
        for (const auto& ad : *_ads) {
            ad->LoadStateChanged.Add(this, [this] { RefreshState(); });
        }
        OnInitialized();
        Log::Info("AdSystem initialized!");
        _initState = InitializeState::Initialized;
        co_return true;
    } catch (const Cancelled&) {
        // The ads registered so far stay in the list here, while the failure below drops the list.
        _initState = InitializeState::Canceled;
    } catch (...) {
        LogCurrentException(this);
        _initState = InitializeState::Failed;
        _ads.reset();
    }
    co_return false;
}

Task<> AdSystem::Register(Installer installer, CancelToken token) {
    Log::Info("Initializing {}", installer.NetworkName);
    const AdList ads = co_await installer.Instance->InitializeAsync(token);
    // An installer may finish although cancellation was requested; its ads are then not
    // registered.
    token.ThrowIfCancelled();
    for (const auto& ad : ads) {
        // AdNetworks matches an ad with its configured rows by this name.
        ad->NetworkName = installer.NetworkName;
        _ads->push_back(ad);
        LoadAdSystem::Initialize(*ad);
    }
}

int AdSystem::GetPriority(const IAd* ad) const {
    const auto entry = _priorityData.find(ad);
    return entry == _priorityData.end() ? 0 : entry->second;
}

void AdSystem::SetPriority(const IAd* ad, int value) {
    if (ad) {
        _priorityData[ad] = value;
        // Raised even when the value is the same as before, whereas SetActive raises it only on a
        // change.
        RefreshState();
    }
}

void AdSystem::SetActive(IAd* ad, bool active) {
    if (ad && ad->Enabled() != active) {
        ad->SetEnabled(active);
        RefreshState();
    }
}

} // namespace bb
