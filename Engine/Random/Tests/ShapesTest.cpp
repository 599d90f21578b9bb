/*
 * Checks random shapes, Perlin noise and GUIDs by sampling many values in loops, then pins a few
 * exact cases. ASSERT macros end a test at the first bad sample, while EXPECT macros let it go on.
 * The generators take fixed seeds, so the shape samples repeat from run to run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <set>

#include "Engine/Random/Generator.h"
#include "Engine/Random/Guid.h"
#include "Engine/Random/Perlin.h"
#include "Engine/Random/Shapes.h"

using namespace Engine::Random;

TEST(ShapesTest, PointsLieInsideTheirShapesAndRepeatForASeed) {
    Generator random(5);
    bool outsideHalf = false;
    for (int i = 0; i < 1000; ++i) {
        const Point2 p = InsideUnitCircle(random);
        ASSERT_LE(p.x * p.x + p.y * p.y, 1.f);
        const Point3 q = InsideUnitSphere(random);
        ASSERT_LE(q.x * q.x + q.y * q.y + q.z * q.z, 1.f);
        const Point3 s = OnUnitSphere(random);
        ASSERT_NEAR(std::sqrt(s.x * s.x + s.y * s.y + s.z * s.z), 1.f, 1e-5f);
        // A squared length above 0.25 means a radius above one half; without this flag a sampler
        // stuck near the centre would pass.
        outsideHalf = outsideHalf || (p.x * p.x + p.y * p.y > 0.25f);
    }
    EXPECT_TRUE(outsideHalf);

    Generator a(11), b(11);
    const Point2 pa = InsideUnitCircle(a), pb = InsideUnitCircle(b);
    EXPECT_EQ(pa.x, pb.x);
    EXPECT_EQ(pa.y, pb.y);
}

TEST(PerlinTest, StaysInUnitRangeAndIsSmooth) {
    EXPECT_EQ(PerlinNoise(0.f, 0.f), 0.5f);
    EXPECT_EQ(PerlinNoise(3.f, -7.f), 0.5f);
    // Not-a-number input must give the middle value rather than spread into the result.
    EXPECT_EQ(PerlinNoise(NAN, 1.f), 0.5f);

    std::set<float> values;
    for (int i = 0; i < 200; ++i) {
        for (int j = 0; j < 200; ++j) {
            const float x = -50.f + i * 0.37f, y = -20.f + j * 0.29f;
            const float v = PerlinNoise(x, y);
            ASSERT_GE(v, 0.f);
            ASSERT_LE(v, 1.f);
            // Continuous: a tiny step moves the value a tiny amount.
            ASSERT_NEAR(PerlinNoise(x + 1e-3f, y), v, 0.01f);
            values.insert(v);
        }
    }
    EXPECT_GT(values.size(), 1000u);
    // Shifts by whole multiples of 256 must not change the value; 257.25 and -509.5 are exact in
    // float, so strict equality can be asked for.
    EXPECT_EQ(PerlinNoise(1.25f, 2.5f), PerlinNoise(1.25f + 256.f, 2.5f - 512.f));
    const float huge = PerlinNoise(3e30f, -1e38f);
    EXPECT_GE(huge, 0.f);
    EXPECT_LE(huge, 1.f);
}

TEST(GuidTest, NewGuidsAreLowercaseVersion4AndUnique) {
    const std::regex form("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const std::string guid = NewGuid();
        ASSERT_TRUE(std::regex_match(guid, form)) << guid;
        ASSERT_TRUE(IsGuid(guid));
        seen.insert(guid);
    }
    EXPECT_EQ(seen.size(), 200u);

    // IsGuid takes upper case although NewGuid writes lower case. The rejected forms are empty,
    // without hyphens, with a non-hex g, and with a plus in a hyphen's place.
    EXPECT_TRUE(IsGuid("0F8FAD5B-D9CB-469F-A165-70867728950E"));
    EXPECT_FALSE(IsGuid(""));
    EXPECT_FALSE(IsGuid("0f8fad5bd9cb469fa16570867728950e"));
    EXPECT_FALSE(IsGuid("0f8fad5b-d9cb-469f-a165-70867728950g"));
    EXPECT_FALSE(IsGuid("0f8fad5b-d9cb-469f-a165+70867728950e"));
}
