/*
 * Checks how DrawingStates draws each combination ahead of time, and when it draws one again with
 * a copied program. The static hooks of Geometry steer it: OnDraw records the program bound at
 * each draw, and BuildingSeconds sets how long a draw must take to count as having built code.
 * Three runs over the same programs cover no draw building, every draw building, and only the
 * originals building.
 */
#include <chrono>
#include <set>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/device/Window.h"
#include "engine/render/gl/DrawingStates.h"
#include "engine/render/gl/Geometry.h"
#include "engine/render/gl/Program.h"

namespace bb {
namespace {

GLint ProgramInUse() {
    GLint program = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    return program;
}

// Whether a draw built code is known only from how long it took, so here every draw takes long, or none.
TEST(DrawingStatesTest, OnceADrawHasBuiltCodeEachCombinationIsDrawnAgainWithAProgramThatHasBuiltNone) {
    ASSERT_TRUE(Window::MakeContextCurrent());
    // No draw reaches 1000 seconds, so none counts as building. The old value is put back at the
    // end, as the setting is shared.
    const double building = std::exchange(Geometry::BuildingSeconds, 1000);
    const Program picture(Program::Kind::Picture);
    const Program folded(Program::Kind::FoldedPicture);
    const Program foldedSolid(Program::Kind::FoldedSolidPicture);
    const Program greyscale(Program::Kind::Greyscale);
    const Program copy(Program::Kind::Copy);
    const PainterPrograms programs{picture, folded, foldedSolid, greyscale, copy};
    std::vector<GLint> drawnBy;
    Geometry::OnDraw = [&] { drawnBy.push_back(ProgramInUse()); };
    // A deadline that never comes, so a single PrepareSome call goes through all combinations.
    const auto all = std::chrono::steady_clock::time_point::max();

    DrawingStates unbuilt(programs);
    // Read before preparing, while all the combinations are still left.
    const std::size_t steps = unbuilt.Left();
    unbuilt.PrepareSome(all);
    EXPECT_TRUE(unbuilt.Done());
    ASSERT_EQ(drawnBy.size(), steps);
    const std::set<GLint> painting(drawnBy.begin(), drawnBy.end());
    EXPECT_EQ(painting.size(), Program::KINDS);

    Geometry::BuildingSeconds = 0;
    drawnBy.clear();
    DrawingStates built(programs);
    built.PrepareSome(all);
    ASSERT_EQ(drawnBy.size(), 2 * steps);
    // Draws come in pairs: the original program at even places, then a copy at odd ones, whose
    // name must not be among the originals.
    for (std::size_t i = 0; i < drawnBy.size(); i += 2) {
        EXPECT_TRUE(painting.contains(drawnBy[i])) << i;
        EXPECT_FALSE(painting.contains(drawnBy[i + 1])) << i;
    }

    // A copy whose draw built nothing serves the next combination of its kind, but is not kept once all are drawn.
    drawnBy.clear();
    Geometry::OnDraw = [&] {
        drawnBy.push_back(ProgramInUse());
        // Set anew during each draw: an original then counts as having built code and is followed
        // by a copy, while the copy counts as having built none and can be used again. Hence one
        // copy per kind below.
        Geometry::BuildingSeconds = painting.contains(drawnBy.back()) ? 0 : 1000;
    };
    DrawingStates copiesKept(programs);
    copiesKept.PrepareSome(all);
    ASSERT_EQ(drawnBy.size(), 2 * steps);
    std::set<GLint> copies;
    for (std::size_t i = 1; i < drawnBy.size(); i += 2) {
        copies.insert(drawnBy[i]);
    }
    EXPECT_EQ(copies.size(), Program::KINDS);
    // OpenGL keeps a deleted program alive while it is in use, so the last copy must be unbound
    // before glIsProgram can report it gone.
    glUseProgram(0);
    for (const GLint copy : copies) {
        EXPECT_FALSE(glIsProgram(static_cast<GLuint>(copy))) << copy;
    }
    // The hook refers to locals of this test, so it must not outlive them.
    Geometry::OnDraw = nullptr;
    Geometry::BuildingSeconds = building;
}

} // namespace
} // namespace bb
