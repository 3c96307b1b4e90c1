/*
 * Starts the engine on the shipped sources and local backends, loads YAML scenes into it and steps
 * it frame by frame. Each frame is given 1 / FramesPerSecond seconds, so Advance and AdvanceUntil
 * turn seconds into a count of frames. Load first lays a document's definitions over the shipped
 * library and then expands its objects, so that a scene may use what its own document defines.
 */
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include "app/GameTypes.h"
#include "content/source/Expander.h"
#include "content/source/Folders.h"
#include "content/source/SourceStore.h"
#include "content/source/Yaml.h"
#include "engine/EngineModules.h"
#include "engine/content/Content.h"
#include "engine/core/Calendar.h"
#include "engine/core/Random.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/ContentCheck.h"
#include "platform/LocalBackends.h"

namespace bb {
EngineTest::EngineTest() {
    RegisterGameTypes(TypeRegistry::Shared());
    // A floor without a picture.
    TypeRegistry::Shared().Add<ChainCollider>();
    // Listens before the engine starts, so that lines from its start are kept too.
    Log::OnLine.Add(this, [this](LogLevel, const std::string& line) { LogLines.push_back(line); });
    StartEngineModules(Engine.emplace());
    auto store = std::make_unique<SourceStore>(ShippedSourceFolder(), DefaultMediaCache());
    // Taken before the store is handed over, as Load still needs the library later.
    _sources = &store->Library();
    Content::Open(std::move(store));
    UseLocalBackends();
    // A fixed seed and calendar keep a test's outcome from varying between runs.
    Random::Seed(1);
    Calendar::Set({2025, 6, 2, 12});
}

Scene& EngineTest::Load(const std::string& yaml) {
    Data document = ParseYaml(yaml, SourceLibrary::OVERRIDES_FILE);
    const Data objects = document.IsList() ? document : document["scene"];
    if (document.IsMap()) {
        document.Erase("scene");
        _sources->AddOverrides(document);
    }
    // Has to exist before the scene loads, to gather the problems found while loading.
    const ContentCheck check;
    Scene& scene = Scenes::Load("Test", Expander(*_sources).Objects(objects));
    EXPECT_THAT(_sources->Problems(), testing::IsEmpty());
    for (const std::string& problem : check.Problems) {
        ADD_FAILURE() << problem;
    }
    return scene;
}

void EngineTest::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        Engine->Frame(1 / FramesPerSecond);
    }
}

void EngineTest::Advance(double seconds) {
    // Rounded to whole frames: at 60 a second, 0.5 s is 30 frames and 0.005 s is none.
    Frames(RoundToInt(seconds * FramesPerSecond));
}

bool EngineTest::AdvanceUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tried before each frame and once more at the end, so one that already holds
    // costs no frame. It is called again after it came true, so it must not change what it tests.
    for (int left = RoundToInt(seconds * FramesPerSecond); left > 0 && !condition(); --left) {
        Frame();
    }
    return condition();
}

int EngineTest::Logged(std::string_view text) const {
    const auto holdsText = [&](const std::string& line) { return line.find(text) != std::string::npos; };
    return static_cast<int>(std::ranges::count_if(LogLines, holdsText));
}

} // namespace bb
