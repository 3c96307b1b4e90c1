#pragma once

#include <memory>

#include "engine/core/Ref.h"

namespace bb {

// Holds the one implementation of an outside service, which the application chooses at its start.
template <class Service>
class Backend : public Tracked {
public:
    // Throws when none has been chosen.
    static Service& Get() { return *Ref(Chosen().get()); }
    static void Use(std::unique_ptr<Service> backend) { Chosen() = std::move(backend); }

private:
    static std::unique_ptr<Service>& Chosen() {
        static std::unique_ptr<Service> backend;
        return backend;
    }
};

} // namespace bb
