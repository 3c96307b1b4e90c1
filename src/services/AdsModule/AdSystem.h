#pragma once

#include <algorithm>
#include <map>
#include <optional>

#include "services/AdsModule/AdSystemInitializerAttribute.h"

namespace bb {

// The registry of every network's ads. Screens ask it for an ad of a kind, and never talk to a network.
class AdSystem : public Tracked {
public:
    using InitializedDelegate = Event<>;

    enum class InitializeState { None, Initializing, Initialized, NoActiveNetworks, NoSdks, Canceled, Failed };

    struct Installer {
        std::shared_ptr<IInitializeAdSystem> Instance;
        std::string NetworkName;
    };

    static AdSystem& Instance();
    // Runs the declared installers.
    static Task<> InstallAsync();

    // True when every installer was run to its end, even one that failed.
    Task<bool> InitializeAsync(std::vector<Installer> installers, CancelToken token);
    InitializeState InitState() const { return _initState; }

    // Lower numbers are preferred; 0 unless set.
    int GetPriority(const IAd* ad) const;
    void SetPriority(const IAd* ad, int value);
    void SetActive(IAd* ad, bool active);

    // The ads of a kind, by priority.
    template <class T>
    std::vector<T*> Get(const std::function<bool(T&)>& filter = nullptr) const {
        std::vector<T*> found;
        if (!_ads) {
            return found;
        }
        for (const auto& ad : *_ads) {
            if (T* match = dynamic_cast<T*>(ad.get()); match && (!filter || filter(*match))) {
                found.push_back(match);
            }
        }
        std::ranges::stable_sort(found, {}, [this](T* ad) { return GetPriority(ad); });
        return found;
    }

    // The best that can be displayed, or none.
    template <class T>
    T* TryGetLoaded() const {
        const std::vector<T*> ready = Get<T>(&IAd::CanBeDisplayed);
        return ready.empty() ? nullptr : ready.front();
    }

    // Something has changed that decides which ad can be shown.
    Event<> RefreshState;
    InitializedDelegate OnInitialized;

private:
    static std::vector<Installer> CreateInstallers();
    Task<> Register(Installer installer, CancelToken token);

    // None before the first installation, and after one that failed.
    std::optional<AdList> _ads;
    std::map<Ref<const IAd>, int> _priorityData;
    InitializeState _initState = InitializeState::None;
};

// The place for setting the ad system up beyond its installers. This game needs nothing there.
struct AddSystemConfigurator {
    static Task<> Configurate() { return {}; }
};

} // namespace bb
