/*
 * Checks how EndlessGenerator picks chunks, using tiny chunks described as text. Build turns the
 * descriptions into templates, settings and a scene, and Lay then calls SpawnChunk by hand. The
 * OnChunkSpawning handler puts the new chunk in _laid, from which Lay reads its name, so a result
 * such as "EEMMHH" is six picks in order. Distance, chunk count and cooldowns carry on from one
 * Lay to the next until Build is called again.
 */
#include <set>

#include <fmt/ranges.h>

#include "foundation/Values/ScriptableValue.h"
#include "levels/Endless/EndlessChunk.h"
#include "levels/Endless/EndlessGenerator.h"
#include "support/LevelTest.h"

namespace bb {
namespace {

// A generator that lays only when told to. Its chunks are 10 wide; Medium begins after two of them, Hard after four.
class EndlessGeneratorTest : public LevelTest {
protected:
    EndlessGeneratorTest() {
        Begin();
        EndlessGenerator::OnChunkSpawning.Add(this, [this](EndlessGenerator&, EndlessChunk& chunk) { _laid = &chunk; });
    }

    // Each chunk is "Name: {what it has besides}". `events` are EndlessEvents' fields.
    void Build(const std::vector<std::string>& chunks, const std::string& pickMode = "LowerOrEqualDifficulty",
               const std::string& events = "") {
        std::string templates;
        std::vector<std::string> listed;
        for (const std::string& chunk : chunks) {
            // Points just past the first brace, where the shared base is inserted: "E: {}" becomes
            // "E: {use: Slab, }". A description needs that brace, because without one npos + 1
            // wraps to 0 and the name would land behind the inserted text.
            const size_t brace = chunk.find('{') + 1;
            templates += "  " + chunk.substr(0, brace) + "use: Slab, " + chunk.substr(brace) + "\n";
            listed.push_back("{template: " + chunk.substr(0, chunk.find(':')) + "}");
        }
        // Doubled braces come out of fmt::format as single ones; the four real placeholders take
        // the chunk list, the templates, the pick mode and the event fields. The distances of
        // -1000 and 1000 keep the generator from laying or removing chunks by itself during a
        // frame. Rare is left out of _chunks, so that an override is its one way into the run.
        Load(fmt::format(R"(
assets:
  Counted: {{type: ValueInt, _value: 9}}
  Rules: {{type: EndlessSettingsInfo, _startingCategory: Vale, _lengths: {{Short: 10}}, _spawnAheadDistance: -1000,
          _unspawnBehindDistance: 1000, _contentChanceMultiplier: 4, _difficulties: {{Easy: 0, Medium: 1, Hard: 3}}, _chunks: [{}]}}
templates:
  Slab: {{EndlessChunk: {{_categoryIn: Vale, _categoryOut: Vale}}}}
  Rare: {{use: Slab}}
{}
scene:
  - {{name: Waiting, active: false}}
  - {{name: Generator, EndlessGenerator: {{_settings: Rules, _cacheParent: Waiting, _pickMode: {}}}, EndlessEvents: {{{}}}}}
)",
                         fmt::join(listed, ", "), templates, pickMode, events));
        Frame();
    }

    // The names of the next chunks, "-" where nothing was laid. Each is withdrawn at once unless `keep` is set.
    std::string Lay(int count, bool keep = false) {
        std::string names;
        auto& generator = Find<EndlessGenerator>();
        for (int i = 0; i < count; ++i) {
            // Cleared before the pick, or a pick that lays nothing would report the chunk before
            // it instead of "-".
            _laid = nullptr;
            generator.SpawnChunk();
            names += _laid ? _laid->GetObject().Name() : "-";
            if (_laid && !keep) {
                // Withdrawing a chunk frees it to be picked again, so one template can fill a long
                // run. The run's length and chunk count still grow.
                generator.UnspawnChunk(*_laid);
            }
        }
        return names;
    }

private:
    Ref<EndlessChunk> _laid;
};

TEST_F(EndlessGeneratorTest, JoinsCategoriesAndNeverTakesAChunkThatIsLaid) {
    Build({"Down: {EndlessChunk: {_categoryIn: Ridge}}", "Up: {EndlessChunk: {_categoryOut: Ridge}}"});
    // Up leads from Vale to Ridge and Down leads back to Vale. The third pick needs a chunk that
    // begins in Vale, but Up is still laid because of `keep`, so nothing comes and the error is
    // logged.
    EXPECT_EQ(Lay(3, true), "UpDown-");
    EXPECT_EQ(Find("Down").Position(), Vec2(10, 0));
    EXPECT_EQ(Logged("Not enough chunks defined for the category <b>Vale</b>."), 1);
}

TEST_F(EndlessGeneratorTest, ADifficultyTakesOverOnceItsNumberIsExceeded) {
    Build({"E: {}", "M: {EndlessChunk: {_difficulty: Medium}}", "H: {EndlessChunk: {_difficulty: Hard}}"},
          "EqualDifficulty");
    // Medium has the number 1 and Hard 3. With 0 or 1 chunks laid the pick is Easy, with 2 or 3 it
    // is Medium, and from 4 on it is Hard.
    EXPECT_EQ(Lay(6), "EEMMHH");
}

TEST_F(EndlessGeneratorTest, OneLessOrEqualRetiresEasyChunksAtHard) {
    Build({"E: {}"}, "OneLessOrEqualDifficulty");
    // Easy is one below Medium, so it still serves picks three and four. At the fifth pick Hard
    // begins, Easy is two below it, and no other chunk exists.
    EXPECT_EQ(Lay(5), "EEEE-");
    EXPECT_EQ(Logged("non-existing difficulty or category"), 1);
}

TEST_F(EndlessGeneratorTest, TheFirstInsistentChunkWhoseConditionsHoldWins) {
    const auto insistent = [](const char* name, const char* conditions) {
        return fmt::format("{}: {{EndlessChunk: {{_insistent: true, _conditions: [{}]}}}}", name, conditions);
    };
    Build({
        "p: {}",
        insistent("X", "{_type: None}, {_type: PossessionLeast, _info: Seeds, _int: 1}"),
        insistent("D", "{_type: Distance, _value: [10, 20]}, {_type: PossessionMost, _info: Seeds, _int: 0}"),
        insistent("U", "{_type: Unlocked, _info: Cave, _modifyLock: true}"),
        insistent("L", "{_type: Locked, _info: Cave, _modifyLock: true}, {_type: Chunks, _value: [4, 4]}"),
    });
    // X needs a seed and none is held, so it does not come. D holds at distances 10 and 20, both
    // ends included. With four chunks laid L finds Cave locked and unlocks it, which lets U come
    // next and lock it again. By then the count is past 4, so L cannot return and the plain chunk
    // fills the rest.
    EXPECT_EQ(Lay(8), "pDDpLUpp");
}

TEST_F(EndlessGeneratorTest, AnOverrideTakesOnePickWhenDueAndFallsBackWhenItCannot) {
    Build({"p: {}"}, "LowerOrEqualDifficulty", "_chunkOverrides: [{Cooldown: [1, 1], Chunks: [{template: Rare}]}]");
    EXPECT_EQ(Lay(1), "p");
    // The cooldown is exactly one second, so 1.1 seconds makes the override due.
    Advance(1.1);
    // Rare is kept laid on purpose. When the override is due again below, its one chunk is taken,
    // and the pick has to fall back to "p".
    EXPECT_EQ(Lay(1, true), "Rare");
    EXPECT_EQ(Lay(1), "p");
    Advance(1.1);
    EXPECT_EQ(Lay(1), "p");
}

TEST_F(EndlessGeneratorTest, TimedNumbersStepAsTheirModesSay) {
    // The expected text has one digit for each of five laid chunks. Looping over 3 gives 1, 2, 3
    // and then 1 again, while clamping stays at 3. A random number below 2 that may not repeat can
    // only alternate, so that outcome is fixed as well. Lay runs no frames, so a cooldown of 9
    // allows the first step and no other.
    const std::pair<const char*, const char*> cases[] = {
        {"LoopedIncremental, MaxValue: {type: ValueInt, _value: 3}", "12312"},
        {"ClampedIncremental, MaxValue: {type: ValueInt, _value: 3}", "12333"},
        {"UnrepeatedRandom, MaxValue: {type: ValueInt, _value: 2}", "10101"},
        {"UnrepeatedRandom, MaxValue: {type: ValueInt, _value: 1}", "00000"},
        {"LoopedIncremental, MaxValue: {type: ValueInt, _value: 0}", "00000"},
        {"Incremental, MaxValue: {type: ValueInt, _value: 3}", "00000"},
        {"LoopedIncremental, MaxValue: {type: ValueInt, _value: 3}, Cooldown: [9, 9]", "11111"},
    };
    for (const auto& [module, expected] : cases) {
        Build({"p: {}"}, "LowerOrEqualDifficulty",
              fmt::format("_intValues: [{{IntValue: Counted, _mode: {}}}]", module));
        std::string values;
        for (int i = 0; i < 5; ++i) {
            Lay(1);
            // Counted is loaded with the value 9, which is in none of the expected texts, so a
            // number that was not set would show.
            values += std::to_string(FindAsset<ValueInt>("Counted").Value());
        }
        EXPECT_EQ(values, expected) << module;
        // The next case builds a whole new scene. Were the old generator still there, Find could
        // return it instead of the new one.
        Find("Generator").DestroyNow();
        Find("Waiting").DestroyNow();
    }
}

TEST_F(EndlessGeneratorTest, ContentIsDrawnAgainAndPutBackForEachPass) {
    // The chance of 0.25 times the settings' _contentChanceMultiplier of 4 is 1, so one of A and B
    // must appear on every pass.
    Build(
        {"p: {children: [{name: A, at: [1, 0]}, {name: B, at: [1, 0]}, {name: Off}], EndlessChunkContent: {_content: ["
         "{_chance: 0.25, _pick: Multiplied, _gos: [A, B]}, {_chance: 1, _pick: None, _gos: [Off]}]}}"});
    std::set<std::string> seen;
    for (int pass = 0; pass < 20; ++pass) {
        Lay(1);
        // Lay has already withdrawn the chunk, so the objects' own active flags are compared and
        // not whether they can be seen. Unequal flags mean that exactly one is shown.
        ASSERT_NE(Find("A").IsActiveSelf(), Find("B").IsActiveSelf());
        ASSERT_FALSE(Find("Off").IsActiveSelf());
        Object& shown = Find(Find("A").IsActiveSelf() ? "A" : "B");
        ASSERT_EQ(shown.LocalPosition(), Vec2(1, 0));
        seen.insert(shown.Name());
        // Moves and hides the object as play might do. The next pass has to undo both, or the
        // checks above fail.
        shown.SetLocalPosition({5, 5});
        shown.SetActive(false);
    }
    // If A and B are equally likely, twenty passes miss one of them about once in 524,288 runs.
    EXPECT_EQ(seen.size(), 2U);
}

} // namespace
} // namespace bb
