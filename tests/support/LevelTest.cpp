/*
 * Builds a small game for level tests out of YAML and drives runs of it. Begin loads three
 * documents in turn: the catalogue, then the caller's assets with the scene that the levels play,
 * then the managers. That order lets the caller replace catalogue entries before the managers
 * start. Play starts a level and waits for a new character; RunTo and End act on that character
 * through its static Instance, so they need a Play first.
 */
#include "support/LevelTest.h"

#include <stdexcept>

#include "character/Actor/ActorPlaceLocal.h"
#include "engine/ui/GameEventMessage.h"
#include "foundation/Possession/PossessionManager.h"

namespace bb {

namespace {

// Levels copy Plain by `like` and state only what differs, so they share the scene Track, which
// Begin defines.
constexpr const char* CATALOGUE = R"(
assets:
  Chapters: {type: ChapterInfos, Infos: [Lowlands, Highlands]}
  Lowlands: {type: ChapterInfo, TokensForNextBiome: 5, BiomeInfos: [Meadow, Cave]}
  Highlands: {type: ChapterInfo, BiomeInfos: [Peak]}
  Meadow: {type: BiomeInfo, ID: meadow, TokenInfo: BramblewoodTokens, TokensForLastLevel: 4,
           LevelInfos: [One, Secret, Two, Big], _levelMusics: [Tune, March, Reel], _bossMusic: March}
  Cave: {type: BiomeInfo, ID: cave, LevelInfos: [Three]}
  Peak: {type: BiomeInfo, ID: peak, LevelInfos: [Four, Forever]}
  Plain: {type: LevelInfo, _sceneReference: Track, _skySprite: biomes/bramblewood/sky}
  One: {like: Plain, ID: one, Name: ONE, StartUnlocked: true, CompletionTime: 4}
  Secret: {like: Plain, ID: secret, Type: Hidden}
  Two: {like: Plain, ID: two}
  Big: {like: Plain, ID: big, Type: Boss}
  Three: {like: Plain, ID: three, _musicOverride: Reel}
  Four: {like: Plain, ID: four}
  Forever: {like: Plain, ID: forever, Type: Endless}
  Tune: {type: AudioClip, Length: 1}
  March: {type: AudioClip, Length: 1}
  Reel: {type: AudioClip, Length: 1}
  BiomeLocks: {type: LockInfos, Infos: [{Item: Cave}, {Item: Peak}]}
  LevelPossessions: {type: PossessionInfos, Infos: [Cave, Peak]}
)";

constexpr const char* MANAGERS = R"(
- use: Cameras
- {use: Inventory}
- {name: Saves, SaveManager: {_logActivity: false, _savables: ["Game:GameManager", Inventory, Levels]}}
- {name: Game, GameManager: {ActorInfos: Characters, ActorSettings: ActorSettings},
   GameflowManager: {_firstStarting: MainScreen, _removeFromLevelSave: [Fruit]}}
- use: Levels
- use: CharacterServices
- {use: ScreenCanvas, children: [{use: Hearts}]}
)";

} // namespace

void LevelTest::Begin(const std::string& objects, const std::string& assets) {
    GameEventMessage::OnSent.Add(this, [this](const std::string& message) { Messages.push_back(message); });
    Load(CATALOGUE);
    // Doubled braces are literal in a format string. `assets` lands inside a map and `objects`
    // after the last comma of the Track list; YAML lets that comma trail when there are no
    // objects.
    Load(
        fmt::format("{{assets: {{{}}}, scenes: {{Track: [{{use: LevelBase}},"
                    " {{layer: Ground, ChainCollider: {{Points: [[-10, 0], [500, 0]]}}}}, {}]}}}}",
                    assets, objects));
    Load(MANAGERS);
    Frames(3);
    // Drops what was sent while starting, so a test sees only the messages that follow Begin.
    Messages.clear();
}

void LevelTest::Play(const std::string& level) {
    Levels().PlayLevel(Info(level));
    AwaitCharacter();
}

void LevelTest::AwaitCharacter() {
    // The character of an earlier run may still be the instance, so only a different one counts.
    // Call this before the new character appears; after that it would wait for yet another until
    // time runs out.
    const Ref<ActorController> earlier = ActorController::Instance;
    ASSERT_TRUE(AdvanceUntil([&] { return ActorController::Instance && ActorController::Instance != earlier; }));
    Frames(5);
}

void LevelTest::End(void (ActorController::*outcome)()) {
    (Actor().*outcome)();
    Frame();
}

bool LevelTest::RunTo(float x) {
    // Up to 1800 frames at 60 a second, and none if the character is already there.
    return AdvanceUntil([&] { return Actor().Position().x >= x; }, 30);
}

LevelSave& LevelTest::SaveOf(const std::string& name) {
    LevelSave* save = Levels().Saver.GetLevelSave(Info(name));
    return save ? *save : throw std::runtime_error(name + " has no save");
}

int LevelTest::Held(const std::string& item) {
    return PossessionManager::Held(&FindAsset<ScriptableWithID>(item));
}

} // namespace bb
