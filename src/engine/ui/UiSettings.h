#pragma once

#include "engine/scene/Asset.h"

namespace bb {

// How all screens feel to the finger. It comes with the user interface's downloadable resources.
class UiSettings final : public Asset {
public:
    // Finds one of those resources by its relative path. Whoever downloads them answers.
    static inline Hook<Asset*, const std::string&> OnLoadResource;

    static void Describe(Type<UiSettings>& type);

    // The defaults until the resources are there.
    static const UiSettings& Current();

    // How far a press must move to become a drag, as a share of the screen's height.
    float DragThreshold = 0.02f;
    // The seconds that a pressed control takes to sink, and to rise again.
    float SinkSeconds = 0.07f;
    float RiseSeconds = 0.25f;
};

} // namespace bb
