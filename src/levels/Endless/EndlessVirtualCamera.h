#pragma once

#include "engine/animation/VirtualCamera.h"

namespace bb {

// Makes the endless level's own camera known.
class EndlessVirtualCamera final : public Component {
public:
    static void Describe(Type<EndlessVirtualCamera>& type) { type.WakeOrder(-1); }

    static inline Ref<EndlessVirtualCamera> Instance;
    static inline Ref<VirtualCamera> Camera;

private:
    void OnWake() override {
        Instance = this;
        Camera = Get<VirtualCamera>();
    }
};

} // namespace bb
