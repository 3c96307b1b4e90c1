#include <functional>

#include <GLES3/gl3.h>

#include "engine/device/Screen.h"
#include "engine/device/Window.h"
#include "engine/render/Rendering.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "support/EngineTest.h"
#include "support/Pictures.h"

namespace bb {
namespace {

Object& Named(std::string_view name) {
    return *Ref(Scenes::FindObject(name));
}

// Three see-through pictures over the whole screen stay put while a small one moves over them: from the third frame
// on they are copied from the frame before rather than drawn, and the window must show just what drawing them would.
class BackdropTest : public EngineTest {
protected:
    explicit BackdropTest(const std::string& more = "") {
        Screen::SetSize(640, 360);
        EXPECT_TRUE(Window::MakeContextCurrent());
        AddSprite("sky", Quarters(64));
        AddSprite("hills", Quarters(32));
        AddSprite("mist", Quarters(16));
        AddSprite("bee", Bitmap(8, 8, RED_PIXEL));
        Load(R"(
- {Camera: {Size: 5, Background: "#3070a0"}}
- {name: Sky, SpriteRenderer: {Sprite: sky, Size: [20, 12], Tint: "#ffffffc0", Layer: Sky}}
- {name: Hills, at: [1, -1], SpriteRenderer: {Sprite: hills, Size: [20, 12], Tint: "#ffffff80", Layer: Far}}
- {name: Mist, SpriteRenderer: {Sprite: mist, Size: [20, 12], Tint: "#ffffff40", Layer: Middle}}
- {name: Bee, SpriteRenderer: {Sprite: bee, Size: [1, 1], Layer: Foreground}}
- Canvas: {}
  children: [{name: Dimmer, RectTransform: {Anchor: stretch, Margin: -20}, Image: {Color: "#20106000"}}]
)" + more);
    }

public:
    // Draws a frame into the window with the bee a little further on, and reads back what the window shows.
    Bitmap DrawnFrame(bool beeMoves = true) {
        Object& bee = Find("Bee");
        bee.SetPosition(bee.Position() + Vec2(beeMoves ? 0.25f : 0, 0));
        Frame();
        Rendering::DrawFrame();
        Bitmap shown(640, 360);
        glReadPixels(0, 0, shown.Width(), shown.Height(), GL_RGBA, GL_UNSIGNED_BYTE, &shown.At(0, 0));
        return shown;
    }

protected:
    static void ExpectSame(const Bitmap& shown, const Bitmap& drawn) { EXPECT_EQ(DifferingShare(shown, drawn, 1), 0); }
};

struct Change {
    const char* Name;
    std::function<void()> Make;
};

class BackdropChangeTest : public BackdropTest, public testing::WithParamInterface<Change> {};

TEST_P(BackdropChangeTest, WhatStaysTheSameIsCopiedAndWhatChangesBeneathIsDrawnAnew) {
    // One frame shows what stays the same, the next takes a picture of it, and the third copies it.
    for (int frame = 0; frame < 2; ++frame) {
        DrawnFrame();
        EXPECT_EQ(Rendering::KeptDrawCalls(), 0) << frame;
    }
    Bitmap shown = DrawnFrame();
    EXPECT_EQ(Rendering::KeptDrawCalls(), 3);
    ExpectSame(shown, TakePicture());

    const Bitmap before = TakePicture();
    GetParam().Make();
    shown = DrawnFrame();
    EXPECT_EQ(Rendering::KeptDrawCalls(), 0);
    EXPECT_GT(DifferingShare(before, shown, 8), 0.05f);
    ExpectSame(shown, TakePicture());
    // Settled again, it is copied again.
    DrawnFrame();
    shown = DrawnFrame();
    EXPECT_GT(Rendering::KeptDrawCalls(), 0);
    ExpectSame(shown, TakePicture());
}

INSTANTIATE_TEST_SUITE_P(
    Beneath, BackdropChangeTest,
    testing::Values(
        Change{"Moved", [] { Named("Hills").SetPosition({-1, 1}); }},
        Change{"Tinted", [] { Ref(Named("Sky").Get<SpriteRenderer>())->Tint = Color(1, 0.5f, 0.5f, 0.5f); }},
        Change{"Gone", [] { Named("Mist").SetActive(false); }},
        Change{"Repainted",
               [] { Ref(Assets::Find<Sprite>("sky"))->GetTexture()->Paste(Bitmap(32, 32, GREEN_PIXEL), 0, 0); }}),
    [](const testing::TestParamInfo<Change>& info) { return info.param.Name; });

// How many of eight frames, as the dimmer fades from one alpha to another, copy the picture; each must show what
// drawing them would.
int KeptFramesOfFade(BackdropTest& test, float from, float to) {
    Graphic& dimmer = *Ref(Named("Dimmer").Get<Graphic>());
    int kept = 0;
    for (int frame = 1; frame <= 8; ++frame) {
        dimmer.Tint.A = Lerp(from, to, static_cast<float>(frame) / 8);
        const Bitmap shown = test.DrawnFrame();
        kept += Rendering::KeptDrawCalls() > 0 ? 1 : 0;
        // The copy's colours were rounded once more on their way.
        EXPECT_EQ(DifferingShare(shown, TakePicture(), 2), 0) << frame;
    }
    return kept;
}

TEST_F(BackdropTest, TheCopyDarkensWithAColourFadingInOverItAndLessAsItFadesOut) {
    EXPECT_GE(KeptFramesOfFade(*this, 0, 0.6f), 5);
    // Still darker than when the picture was taken.
    EXPECT_GE(KeptFramesOfFade(*this, 0.6f, 0), 5);
}

TEST_F(BackdropTest, APictureTakenUnderAColourIsTakenAgainWithoutItAsTheColourFadesOut) {
    Find<Graphic>("Dimmer").Tint.A = 0.6f;
    for (int frame = 0; frame < 3; ++frame) {
        DrawnFrame();
    }
    EXPECT_GT(Rendering::KeptDrawCalls(), 0);
    // Brightening that picture would show how its colours were rounded: the first frame of the fade is drawn whole,
    // taking the picture without the colour, and the copy puts back what is left of it.
    EXPECT_EQ(KeptFramesOfFade(*this, 0.6f, 0), 7);
}

// A picture taken is drawn the same way up as the window, where the edges of a piece that lie on the centres of
// pixels take the same of those pixels.
TEST_F(BackdropTest, APictureTakenIsWhatTheWindowShows) {
    // 36 pixels to a unit: the bee's edges lie half a pixel past whole ones.
    Find("Bee").SetPosition({0.5f / 36, 0.5f / 36});
    ExpectSame(DrawnFrame(false), TakePicture());
}

TEST_F(BackdropTest, TooLittleToSaveIsDrawnEveryFrame) {
    Find("Hills").SetActive(false);
    Find("Mist").SetActive(false);
    for (int frame = 0; frame < 4; ++frame) {
        DrawnFrame();
        EXPECT_EQ(Rendering::KeptDrawCalls(), 0) << frame;
    }
}

void MoveBees() {
    for (Object* bee : Named("Bees").Children()) {
        bee->SetPosition(bee->Position() + Vec2(0, 0.1f));
    }
}

// Over the same backdrop: a row of bees sharing a call, one waiting to appear, and a note larger than the window
// that clips it. The window must show what drawing the whole frame would, however little of it was drawn.
class ChangedPartsTest : public BackdropTest {
protected:
    ChangedPartsTest()
        : BackdropTest(R"(
- {name: Bees, at: [-8, 3], children: [
    {at: [0, 0], SpriteRenderer: {Sprite: bee, Size: [0.5, 0.5], Layer: Foreground}},
    {at: [1.5, 0], SpriteRenderer: {Sprite: bee, Size: [0.5, 0.5], Layer: Foreground}},
    {at: [3, -1], SpriteRenderer: {Sprite: bee, Size: [0.5, 0.5], Layer: Foreground}},
    {at: [4.5, 0], SpriteRenderer: {Sprite: bee, Size: [0.5, 0.5], Layer: Foreground}},
    {at: [6, -1], SpriteRenderer: {Sprite: bee, Size: [0.5, 0.5], Layer: Foreground}},
    {at: [7.5, 0], SpriteRenderer: {Sprite: bee, Size: [0.5, 0.5], Layer: Foreground}},
    {at: [9, -1], SpriteRenderer: {Sprite: bee, Size: [0.5, 0.5], Layer: Foreground}},
    {at: [10.5, 0], SpriteRenderer: {Sprite: bee, Size: [0.5, 0.5], Layer: Foreground}},
    {at: [12, -1], SpriteRenderer: {Sprite: bee, Size: [0.5, 0.5], Layer: Foreground}},
    {at: [13.5, 0], SpriteRenderer: {Sprite: bee, Size: [0.5, 0.5], Layer: Foreground}},
    {name: Late, active: false, at: [15, -1], SpriteRenderer: {Sprite: bee, Size: [0.5, 0.5], Layer: Foreground}}]}
- Canvas: {}
  children:
  - {name: Window, RectTransform: {Anchor: bottom, Size: [160, 60]}, Mask: {}, children: [
      {name: Note, RectTransform: {Size: [300, 300]}, Image: {Color: "#ffcc0080"}}]}
)") {}
};

class ChangedPartsChangeTest : public ChangedPartsTest, public testing::WithParamInterface<Change> {};

TEST_P(ChangedPartsChangeTest, TheWindowShowsTheWholeFrameThoughItIsDrawnOnlyInParts) {
    for (int frame = 0; frame < 3; ++frame) {
        DrawnFrame();
    }
    for (int frame = 0; frame < 3; ++frame) {
        GetParam().Make();
        const Bitmap shown = DrawnFrame(false);
        ExpectSame(shown, TakePicture());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ChangedPartsChangeTest,
    testing::Values(
        Change{"OneBeeMoves", [] { Named("Bee").SetPosition(Named("Bee").Position() + Vec2(0.3f, 0.1f)); }},
        // Where it was and where it is overlap, and are not worth joining.
        Change{"OneBeeMovesAslant", [] { Named("Bee").SetPosition(Named("Bee").Position() + Vec2(0.25f, 0.25f)); }},
        Change{"AllBeesMove", [] { MoveBees(); }},
        Change{"OneAppears", [] { Named("Late").SetActive(!Named("Late").IsActive()); }},
        Change{"TheClippedNoteIsRecoloured",
               [] {
                   Graphic& note = *Ref(Named("Note").Get<Graphic>());
                   note.Tint.G = 1 - note.Tint.G;
               }},
        Change{"NothingChanges", [] {}},
        Change{"TheHillsMove", [] { Named("Hills").SetPosition(Named("Hills").Position() + Vec2(0.5f, 0)); }}),
    [](const testing::TestParamInfo<Change>& info) { return info.param.Name; });

TEST_F(ChangedPartsTest, OnlyWhatChangedIsDrawn) {
    for (int frame = 0; frame < 3; ++frame) {
        DrawnFrame();
    }
    const auto drawnShare = [&](const std::function<void()>& change) {
        change();
        DrawnFrame(false);
        return Rendering::DrawnShare();
    };
    EXPECT_EQ(drawnShare([] {}), 0);
    // A bee is 18 pixels across, of 640 x 360.
    const float bee = drawnShare([] { Find("Bee").SetPosition(Find("Bee").Position() + Vec2(0.1f, 0)); });
    EXPECT_GT(bee, 0);
    EXPECT_LT(bee, 0.01f);
    // Ten bees far apart are drawn in a few parts, not in one across the screen.
    EXPECT_LT(drawnShare(MoveBees), 0.2f);
    // The note is drawn only where the window shows it: all of it would be more than a third of the screen.
    const float note = drawnShare([] { Find<Graphic>("Note").Tint.R = 0.5f; });
    EXPECT_GT(note, 0);
    EXPECT_LT(note, 0.1f);
    EXPECT_EQ(drawnShare([] { Find("Hills").SetPosition({0, 0}); }), 1);
}

} // namespace
} // namespace bb
