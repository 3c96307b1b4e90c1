/*
 * Requests an ad whenever it is enabled but not loaded, one request at a time. The ad's events
 * switch the component on and off through UpdateState. While it is on, OnUpdate counts _retry up
 * to RetryDelay and then starts Load, which sets _retry back after a failure.
 */
#include "services/AdsModule/LoadAdSystem.h"

#include "engine/core/Random.h"
#include "engine/device/Device.h"
#include "services/AdsModule/PersistentHost.h"

namespace bb {

LoadAdSystem& LoadAdSystem::Initialize(IAd& ad) {
    LoadAdSystem& loader = AddPersistent<LoadAdSystem>("LoadAdSystem");
    loader._ad = &ad;
    _loadAdSystems.emplace_back(&loader);
    return loader;
}

void LoadAdSystem::OnFirstFrame() {
    if (_ad) {
        _ad->EnabledStateChanged.Add(this, &LoadAdSystem::UpdateState);
        _ad->LoadStateChanged.Add(this, &LoadAdSystem::UpdateState);
    }
    UpdateState();
    // A random wait of 5 with a delay of 60 starts the count at 55, so the request is due 5
    // seconds later. This must follow UpdateState, which may overwrite _retry.
    _retry = RetryDelay - Random::Range(InitMinRandom, InitMaxRandom);
}

void LoadAdSystem::OnUpdate() {
    if (!_loadTask.IsDone()) {
        return;
    }
    if (!_ad || _ad->LoadState() == AdLoadState::Loaded) {
        SetEnabled(false);
    } else if (_retry < RetryDelay) {
        _retry += Time::UnscaledDelta();
    } else if (Device::IsNetworkReachable()) {
        _loadTask = Load();
    } else {
        _retry = 0;
    }
}

void LoadAdSystem::UpdateState() {
    const bool wanted =
        _ad && _ad->Enabled() && _ad->LoadState() != AdLoadState::Loading && _ad->LoadState() != AdLoadState::Loaded;
    if (!wanted) {
        // Makes the next request due at once when the ad is wanted again. It also happens when a
        // request enters Loading, so Load has to set _retry after the request to make a failure
        // wait.
        _retry = std::numeric_limits<float>::max();
    }
    SetEnabled(wanted);
}

Task<> LoadAdSystem::Load() {
    IAd& ad = *_ad;
    const std::string adName = TypeName(typeid(ad));
    try {
        if (co_await ad.RequestAsync(_cancellationTokenSource.Token()) != AdLoadState::Loaded) {
            _retry = 0;
        }
    } catch (const Cancelled&) {
        co_return;
    } catch (const std::exception& error) {
        Log::Error("Exception during RequestAsync for ad {0}", adName);
        Log::Error("{}", error.what());
        // Waits twice as long as after a plain failure: from -60 up to 60 is 120 seconds.
        _retry = -RetryDelay;
    }
}

} // namespace bb
