#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/TypeRegistry.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Component.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"

namespace bb {

class SourceLibrary;

// The real engine, with all the game's types, on a virtual clock. The shipped content is read from its sources.
class EngineTest : public testing::Test, public Tracked {
protected:
    EngineTest();

    // While the derived fixture still exists: quitting may call its listeners.
    void TearDown() override { Quit(); }

    // Takes a list of objects, or a source file's sections with the list under `scene`. What it defines takes the place
    // of shipped content of the same name. A fault fails the test.
    Scene& Load(const std::string& yaml);

    void Frames(int count);
    void Frame() { Frames(1); }
    // Frames for that much real time.
    void Advance(double seconds);
    // False if the condition does not come true in time.
    bool AdvanceUntil(const std::function<bool()>& condition, double seconds = 10);
    // Ends the engine as the application would.
    void Quit() { Engine.reset(); }

    // These fail the test when there is no such thing.
    static Object& Find(std::string_view name) { return *Ref(Scenes::FindObject(name)); }
    template <class T>
    static T& Find(std::string_view name) {
        return *Ref(Find(name).Get<T>());
    }
    template <class T>
    static T& Find() {
        return *Ref(Scenes::FindFirst<T>(Include::Inactive));
    }
    template <class T>
    static T& FindAsset(const std::string& name) {
        return *Ref(Assets::Find<T>(name));
    }

    // How many log lines so far hold the text.
    int Logged(std::string_view text) const;

    std::vector<std::string> LogLines;
    double FramesPerSecond = 60;
    std::optional<Runtime> Engine;

private:
    SourceLibrary* _sources = nullptr;
};

} // namespace bb
