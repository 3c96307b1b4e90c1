#pragma once

#include <functional>
#include <vector>

#include "engine/core/Event.h"

namespace bb {

// A running engine, from its start to its orderly end. There is one at a time; the host calls Frame.
class Runtime {
public:
    Runtime();
    Runtime(const Runtime&) = delete;
    // Quits: every component is told, then disabled, then destroyed; then the assets go, and the modules last.
    ~Runtime();

    // Runs the start-up hooks around the given load.
    void LoadFirstScene(const std::function<void()>& load) const;
    void Frame(double realSeconds);
    void Pause(bool paused);
    void Focus(bool focused);

    // For a module's clean-up; these run in reverse order.
    void AtShutdown(std::function<void()> cleanUp) { _cleanUps.push_back(std::move(cleanUp)); }

    Event<> BeforeFirstScene;
    Event<> AfterFirstScene;
    // Raised after the components have been told.
    Event<bool> OnPause;

private:
    std::vector<std::function<void()>> _cleanUps;
};

} // namespace bb
