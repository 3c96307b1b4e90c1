/*
 * Checks on the loaded home screen how far a pointer may move for a tap to choose a character, and
 * that name plates keep clear of the buttons. Both tests build the same scene with LoadHome, set
 * the chosen character by index through GameManager, give the screen a second to settle and then
 * measure rectangles in world space.
 */
#include "engine/device/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/View.h"
#include "foundation/Game/GameManager.h"
#include "support/ScreenTest.h"

namespace bb {
namespace {

class HomeTest : public ScreenTest {
protected:
    void LoadHome() {
        Load(R"([{use: Inventory}, {use: Cosmetics}, {use: Game, GameflowManager: null},
                 {SaveManager: {_savables: [Inventory, Cosmetics]}}, {use: ScreenCanvas, children: [{use: Home}]}])");
    }
};

TEST_F(HomeTest, ATapChoosesItsCharacterOnlyWhenThePointerMovedAPixelAtMost) {
    LoadHome();
    Frame();
    View::Find("Home")->Show(true);
    const struct {
        float Moved;
        bool Chooses;
    } taps[] = {{0, true}, {1, true}, {2, false}, {80, false}};
    // The limit lies between 1 and 2 pixels: a move of 1 still chooses, a move of 2 does not, and
    // 80 stands for a plain drag.
    for (const auto& [moved, chooses] : taps) {
        // Going back to index 0 means that an index of 1 afterwards can only come from this pass's
        // tap.
        Find<GameManager>().ChangeSelectedActorIndex(0);
        Advance(1);
        const Vec2 at = RectTransform::Of(Find("Yuffa")).WorldRect().Centre();
        Drag(at, at + Vec2(0, moved), 2);
        Advance(1);
        EXPECT_EQ(Find<GameManager>().SelectedActorIndex() == 1, chooses) << moved;
    }
}

TEST_F(HomeTest, NoNamePlateGoesUnderTheButtonsWhoeverIsChosen) {
    LoadHome();
    // The shapes run from 4:3 through 16:9 to 20:9.
    const struct {
        int Width, Height;
    } sizes[] = {{1024, 768}, {1280, 720}, {1600, 720}};
    const char* characters[] = {"Pellik", "Yuffa", "Orsolo"};
    for (const auto& [width, height] : sizes) {
        Screen::SetSize(width, height);
        // The index also picks the name in the failure message, so the bound must match the length
        // of characters.
        for (int chosen = 0; chosen < 3; ++chosen) {
            Find<GameManager>().ChangeSelectedActorIndex(chosen);
            Advance(1);
            // Measured anew for each size and choice, since either may move things. That makes 3
            // sizes, 3 choices, 3 plates and 2 buttons, or 54 comparisons.
            const Rect buttons[] = {RectTransform::Of(Find("SideButtons")).WorldRect(),
                                    RectTransform::Of(Find("Start")).WorldRect()};
            for (const char* character : characters) {
                const Rect plate = RectTransform::Of(*Ref(Find(character).Find("NamePlate"))).WorldRect();
                for (const Rect& button : buttons) {
                    EXPECT_FALSE(plate.Overlaps(button))
                        << character << " with " << characters[chosen] << " chosen at " << width << "x" << height;
                }
            }
        }
    }
}

} // namespace
} // namespace bb
