/*
 * Checks that scenery made for one land uses no pictures of another, first on two wandering isles
 * and then on the pieces of the endless run. LandsIn gathers the lands from sprite asset names,
 * and the test compares its text with the one land expected.
 */
#include <set>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/shape/SpriteShape.h"
#include "engine/render/shape/SpriteShapeController.h"
#include "levels/Endless/EndlessChunk.h"
#include "levels/Endless/EndlessSettingsInfo.h"
#include "support/EngineTest.h"

namespace bb {
namespace {

using SceneryTest = EngineTest;

// The lands whose pictures something draws, shown or not, as in "bramblewood glimmer-caves".
std::string LandsIn(const Object& scenery) {
    // A set drops repeats and sorts the names, so the joined text does not depend on the order of
    // the objects.
    std::set<std::string> lands;
    const auto note = [&](const Sprite* sprite) {
        const std::string& name = sprite ? sprite->AssetName() : "";
        if (name.starts_with("biomes/")) {
            // Skips the 7 characters of "biomes/" and reads up to the next slash, so
            // "biomes/bramblewood/sky" gives "bramblewood".
            lands.insert(name.substr(7, name.find('/', 7) - 7));
        }
    };
    // Inactive objects are included, because a hidden picture of the wrong land could be shown
    // later.
    for (const SpriteRenderer* renderer : scenery.GetAllInChildren<SpriteRenderer>(Include::Inactive)) {
        note(renderer->GetSprite());
    }
    for (const SpriteShapeController* shape : scenery.GetAllInChildren<SpriteShapeController>(Include::Inactive)) {
        note(shape->Shape() ? shape->Shape()->Fill.Get() : nullptr);
    }
    std::string all;
    for (const std::string& land : lands) {
        all += (all.empty() ? "" : " ") + land;
    }
    return all;
}

TEST_F(SceneryTest, AWanderingIsleAndEveryPieceOfTheEndlessRunHoldOnlyTheirOwnLandsScenery) {
    Scene& isles = Load("[{use: WanderingIsle, name: Bramblewood}, {use: EmberPeaksWanderingIsle, name: EmberPeaks}]");
    EXPECT_EQ(LandsIn(Find("Bramblewood")), "bramblewood");
    EXPECT_EQ(LandsIn(Find("EmberPeaks")), "ember-peaks");
    Scenes::Unload(isles);

    const auto& settings = FindAsset<EndlessSettingsInfo>("EndlessSettings");
    // Without this an empty list would pass, as the loop would check nothing.
    ASSERT_FALSE(settings.Chunks().empty());
    for (const EndlessChunk* chunk : settings.Chunks()) {
        Object& piece = Instantiate(Ref(chunk)->GetObject());
        EXPECT_EQ(LandsIn(piece), "bramblewood") << piece.Name();
        piece.DestroyNow();
    }
}

} // namespace
} // namespace bb
