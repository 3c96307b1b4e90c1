#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/TypeName.h"
#include "services/AdsModule/IAd.h"

namespace bb {

using AdList = std::vector<std::shared_ptr<IAd>>;

// Starts one network and makes its ads.
class IInitializeAdSystem : public Tracked {
public:
    virtual Task<AdList> InitializeAsync(CancelToken token) = 0;
};

// An installer may also have this, to be left out.
class IValidateAdSystem {
public:
    virtual ~IValidateAdSystem() = default;
    virtual bool ShouldUse() const = 0;
};

// The registration of one network's installer.
struct AdSystemInitializerAttribute {
    // In the order they were declared.
    static inline std::vector<AdSystemInitializerAttribute>& Declared() {
        static std::vector<AdSystemInitializerAttribute> declared;
        return declared;
    }

    template <std::derived_from<IInitializeAdSystem> Installer>
    static void Declare(std::string networkName, bool worksInEditor = false, bool forceEnabled = false) {
        Declared().push_back({TypeName(typeid(Installer)), [] { return std::make_shared<Installer>(); },
                              std::move(networkName), worksInEditor, forceEnabled});
    }

    std::string Type;
    std::function<std::shared_ptr<IInitializeAdSystem>()> Create;
    std::string NetworkName;
    // Carried with the registration for tools; the game itself decides by the network list alone.
    bool WorksInEditor = false;
    bool ForceEnabled = false;
};

} // namespace bb
