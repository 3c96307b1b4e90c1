#pragma once

#include <functional>
#include <memory>
#include <type_traits>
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

    // Any type may be declared; the installation refuses those that cannot be installers.
    template <class Installer>
    static void Declare(std::string networkName, bool worksInEditor = false, bool forceEnabled = false) {
        AdSystemInitializerAttribute declared{.Type = TypeName(typeid(Installer)),
                                              .IsAbstract = std::is_abstract_v<Installer>,
                                              .IsInstaller = std::is_base_of_v<IInitializeAdSystem, Installer>,
                                              .NetworkName = std::move(networkName),
                                              .WorksInEditor = worksInEditor,
                                              .ForceEnabled = forceEnabled};
        if constexpr (std::is_base_of_v<IInitializeAdSystem, Installer> && std::is_default_constructible_v<Installer>) {
            declared.Create = [] { return std::make_shared<Installer>(); };
        }
        Declared().push_back(std::move(declared));
    }

    std::string Type;
    bool IsAbstract = false;
    bool IsInstaller = false;
    // None without a constructor that takes nothing.
    std::function<std::shared_ptr<IInitializeAdSystem>()> Create;
    std::string NetworkName;
    // Carried with the registration for tools; the game itself decides by the network list alone.
    bool WorksInEditor = false;
    bool ForceEnabled = false;
};

} // namespace bb
