/*
 * Checks where rays meet a plane, covering hits, misses and the distance written in both cases.
 */
#include <gtest/gtest.h>

#include "Engine/Render/Camera.h"

namespace Engine::Render {
namespace {

using Engine::Scene::Vec3;

TEST(PlaneTest, ARayMeetsTheBoardPlaneOnlyInFrontOfItsOrigin) {
    const Plane board({0.f, 0.f, 1.f}, {0.f, 0.f, 0.f});
    struct Case {
        Ray ray;
        bool hit;
        float enter;
    };
    // The distance counts direction lengths: from z = 10 with direction -2 the plane is reached at
    // 10 / 2 = 5. A plane behind gives a negative value, and a parallel ray gives 0.
    const Case cases[] = {
        {{{2.f, 3.f, -10.f}, {0.f, 0.f, 1.f}}, true, 10.f},
        {{{2.f, 3.f, -10.f}, {0.f, 0.f, -1.f}}, false, -10.f},  // the plane lies behind
        {{{2.f, 3.f, 10.f}, {0.f, 0.f, -2.f}}, true, 5.f},
        {{{0.f, 0.f, -1.f}, {1.f, 0.f, 0.f}}, false, 0.f},     // parallel
        {{{0.f, 0.f, -1.f}, {1.f, 0.f, 1e-45f}}, false, 0.f},  // parallel within the tolerance
        {{{0.f, 0.f, 0.f}, {0.f, 0.f, 1.f}}, false, 0.f},      // on the plane: not in front
    };
    for (const auto& c : cases) {
        // Starts at a value no case expects, so a miss that wrote nothing would fail.
        float enter = -1.f;
        EXPECT_EQ(board.Raycast(c.ray, enter), c.hit);
        EXPECT_FLOAT_EQ(enter, c.enter);
    }
}

TEST(PlaneTest, APlaneThroughAPointKeepsItsOffset) {
    // The normal has length 2, yet the plane still lies at z = 3.
    const Plane raised({0.f, 0.f, 2.f}, {5.f, 5.f, 3.f});
    float enter = 0.f;
    ASSERT_TRUE(raised.Raycast({{1.f, 1.f, 0.f}, {0.f, 0.f, 1.f}}, enter));
    EXPECT_FLOAT_EQ(enter, 3.f);
}

}  // namespace
}  // namespace Engine::Render
