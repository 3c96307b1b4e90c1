#include "support/EngineTest.h"

#include <yaml-cpp/yaml.h>

#include "app/GameTypes.h"
#include "engine/EngineModules.h"
#include "engine/core/Calendar.h"
#include "engine/core/Random.h"
#include "engine/scene/ContentCheck.h"

namespace bb {
namespace {

Data ToData(const YAML::Node& node) {
    Data data = node.IsSequence() ? Data::List() : (node.IsMap() ? Data::Map() : Data{});
    if (node.IsScalar()) {
        data = node.Tag() == "!" ? Data::String(node.Scalar()) : Data::Plain(node.Scalar());
    }
    for (const auto& entry : node) {
        node.IsMap() ? data.Set(entry.first.Scalar(), ToData(entry.second)) : data.Add(ToData(entry));
    }
    data.Place = {std::make_shared<std::string>("test.yaml"), node.Mark().line + 1};
    return data;
}

} // namespace

EngineTest::EngineTest() {
    RegisterGameTypes(TypeRegistry::Shared());
    Log::OnLine.Add(this, [this](LogLevel, const std::string& line) { LogLines.push_back(line); });
    StartEngineModules(Engine.emplace());
    Random::Seed(1);
    Calendar::Set({2025, 6, 2, 12});
}

Scene& EngineTest::Load(const std::string& yaml) {
    const Data source = ToData(YAML::Load(yaml));
    Data assets = source["assets"];
    for (std::size_t i = 0; i < source["templates"].Size(); ++i) {
        Data& entry = assets.Set(source["templates"].KeyAt(i), Data::Map());
        entry.Set("type", Data::String("Template"));
        entry.Set("root", source["templates"].Items()[i]);
    }
    const Assets::Source earlier = Assets::SetSource(nullptr);
    Assets::SetSource([assets, earlier](const std::string& name) {
        const Data* found = assets.Find(name);
        return found ? std::optional(*found) : (earlier ? earlier(name) : std::nullopt);
    });
    const ContentCheck check;
    Scene& scene = Scenes::Load("Test", source.IsList() ? source : source["scene"]);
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
    Frames(RoundToInt(seconds * FramesPerSecond));
}

bool EngineTest::AdvanceUntil(const std::function<bool()>& condition, double seconds) {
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
