/*
 * Starts wobbles on one object, directly and through an agent, and checks how far it has moved or
 * grown at chosen moments.
 */
#include "character/Jiggler/Jiggler.h"
#include "support/EngineTest.h"

namespace bb {
namespace {

using JigglerTest = EngineTest;

TEST_F(JigglerTest, OneWobbleAtATimeThatEndsAtRest) {
    Load("- {name: Thing, at: [5, 5], JigglerAgent: {}}");
    Object& thing = Find("Thing");
    Find<JigglerAgent>().JiggleTransformPosition(1);
    Load("- {use: Jiggler}");
    Jiggler::JiggleTransformPosition(&thing, true, true, 0);
    Jiggler::JiggleTransformScale(&thing, 0.5f);
    // Asked for while the scale wobble runs, so it must be ignored: the scale grows but the
    // position stays at (5, 5).
    Find<JigglerAgent>().JiggleTransformPosition(1);
    Advance(0.1);
    EXPECT_GT(thing.LocalScale().x, 1.1);
    EXPECT_EQ(thing.Position(), Vec2(5, 5));
    Advance(0.45);
    EXPECT_NEAR(thing.LocalScale().x, 1, 0.005);

    // With an X target, y sits at the offset's 4 while x swings around 3.
    Jiggler::JiggleTransformPosition(&thing,
                                     {.Target = Jiggler::JiggleTarget::TransformPositionX, .Offset = {3, 4, 0}});
    Advance(0.15);
    EXPECT_NEAR(thing.Position().x, 3.2, 0.02);
    EXPECT_EQ(thing.Position().y, 4);
    thing.Destroy();
    Advance(1);
}

} // namespace
} // namespace bb
