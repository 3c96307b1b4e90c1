#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace bb {

// Runs the ad that the counting fail screen asks for.
class ViewFailCounterAd final : public Component {
public:
    static void Describe(Type<ViewFailCounterAd>& type);

    Task<> ShowAd();
    void OnSuccess() const { OnAdFinished(true); }

    // Whether the reward was earned.
    Event<bool> OnAdFinished;

private:
    std::string _adSource;
};

} // namespace bb
