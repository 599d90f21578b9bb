/*
 * Holds the kit's splines to the exact results of the spline library, and checks how keyframe
 * lists are read from JSON. Splines of both kinds are built from the same input and sampled side
 * by side, with every component compared bit by bit. The reading tests cover former and current
 * field names, a round trip through the written form, and input that must be refused as a whole
 * with one warning.
 */
#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Core/Json/Json.h"
#include "Engine/Log/LogCapture.h"
#include "Game/CoreKernel/AnimationsGraph/Spline/SplineKeyframes.h"
#include "Tools/Splines/CatmullRom.h"

namespace {

using Engine::Scene::Quaternion;
using Engine::Scene::Vec3;
namespace Kit = Game::CoreKernel::AnimationsGraph::Spline;
namespace Lib = Tools::Splines;

// Compares bit patterns, not values: 0 and -0 count as different, and a NaN equals one with the
// same bits. A formula that merely rounds differently in the last place fails here.
void ExpectSameBits(Vec3 a, Vec3 b) {
    EXPECT_EQ(std::bit_cast<std::uint32_t>(a.x), std::bit_cast<std::uint32_t>(b.x));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(a.y), std::bit_cast<std::uint32_t>(b.y));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(a.z), std::bit_cast<std::uint32_t>(b.z));
}

void ExpectSameBits(Quaternion a, Quaternion b) {
    ExpectSameBits(Vec3{a.x, a.y, a.z}, Vec3{b.x, b.y, b.z});
    EXPECT_EQ(std::bit_cast<std::uint32_t>(a.w), std::bit_cast<std::uint32_t>(b.w));
}

TEST(SplineKeyframesTest, KitSplinesGiveTheLibrarysValues) {
    // The second and third points are equal, which gives a segment of zero length. Library and kit
    // read the same vector, and since it is const neither can change the other's input.
    auto raw = std::make_shared<const std::vector<Vec3>>(
        std::vector<Vec3>{{0, 0, 0}, {1.3f, 0.2f, 5}, {1.3f, 0.2f, 5}, {2.9f, -1.7f, 1}, {4.1f, 3.3f, -2}});
    auto rawQ = std::make_shared<const std::vector<Quaternion>>(
        std::vector<Quaternion>{Quaternion::Euler(0, 0, 0), Quaternion::Euler(10, 0, 40),
                                Quaternion::Euler(0, 30, 95), Quaternion::Euler(-20, 0, 170)});
    for (bool is2d : {false, true}) {
        Lib::CatmullRomSpline lib(raw, false, 1.7f, 0.f, is2d, false);
        Kit::CatmullRomSpline kit(raw, false, 1.7f, 0.f, is2d, false);
        Lib::CatmullRomSplineQ libQ(rawQ, false, 0.9f, 0.f, is2d);
        Kit::CatmullRomSplineQ kitQ(rawQ, false, 0.9f, 0.f, is2d);
        EXPECT_EQ(lib.Duration(), kit.Duration());
        // Starts below zero, so times before the start are compared as well.
        for (float t = -0.2f; t < 2.f; t += 0.037f) {
            ExpectSameBits(lib.Get(t), kit.Get(t));
            ExpectSameBits(libQ.Get(t), kitQ.Get(t));
        }
    }
    // From keyframe arrays, looping and with a straight z.
    std::vector<Vec3> values{{0, 0, 0}, {1, 2, 3}, {3, 1, -1}, {0, 0, 0}};
    // These vectors are not const, so each spline gets its own and can't be affected by what the
    // other does to it.
    auto libKeys = std::make_shared<std::vector<Lib::CatmullRomSpline::Point>>();
    auto kitKeys = std::make_shared<std::vector<Kit::CatmullRomSpline::Point>>();
    for (std::size_t k = 0; k < values.size(); ++k) {
        // Squaring the index spaces the keys unevenly, at 0, 0.4, 1.6 and 3.6 s, so an evaluation
        // that assumes equal segments would not match.
        libKeys->emplace_back(values[k], 0.4f * static_cast<float>(k * k));
        kitKeys->emplace_back(values[k], 0.4f * static_cast<float>(k * k));
    }
    Lib::CatmullRomSpline lib(libKeys, true, true);
    Kit::CatmullRomSpline kit(kitKeys, true, true);
    // With keys over 3.6 s, this range covers more than one full turn before the start and two
    // after it.
    for (float t = -5.f; t < 9.f; t += 0.11f) ExpectSameBits(lib.Get(t), kit.Get(t));
}

TEST(SplineKeyframesTest, RotationKeyframesReadUnderCurrentAndFormerNames) {
    Engine::Log::LogCapture log;
    auto former = Kit::ReadRotationKeyframes(
        R"([{"Rotation": {"x": 0, "y": 0, "z": 0.70710677, "w": 0.70710677}, "Time": 0.25},
            {"_rotation": {"x": 0, "y": 0, "z": 0, "w": 1}, "_time": 1.5},
            {"_rotation": {"x": 0, "y": 1, "z": 0, "w": 0}, "Rotation": {"x": 1, "y": 0, "z": 0, "w": 0},
             "_time": 2, "Time": 9}])",
        "Anim/Turn");
    ASSERT_TRUE(former);
    ASSERT_EQ(former->size(), 3u);
    EXPECT_EQ((*former)[0].Rotation(), (Quaternion{0, 0, 0.70710677f, 0.70710677f}));
    EXPECT_EQ((*former)[0].Time(), 0.25f);
    EXPECT_EQ((*former)[1].Time(), 1.5f);
    // The current names win over the former ones.
    EXPECT_EQ((*former)[2].Rotation(), (Quaternion{0, 1, 0, 0}));
    EXPECT_EQ((*former)[2].Time(), 2.f);
    EXPECT_TRUE(log.Texts(Engine::Log::Level::Warning).empty());

    // Written under the current names only, and read back intact.
    std::string text = Core::Json::Json::Serialize(*former);
    // The quotes belong to the search, so it matches the whole key and not a part of another one.
    EXPECT_EQ(text.find("\"Rotation\""), std::string::npos);
    EXPECT_NE(text.find("\"_rotation\""), std::string::npos);
    auto again = Kit::ReadRotationKeyframes(text, "Anim/Turn");
    ASSERT_TRUE(again);
    for (std::size_t k = 0; k < former->size(); ++k) {
        // Exact equality is meant: writing must keep enough digits for 0.70710677 to come back as
        // the same float.
        EXPECT_EQ((*again)[k].Rotation(), (*former)[k].Rotation());
        EXPECT_EQ((*again)[k].Time(), (*former)[k].Time());
    }

    // Position keyframes are read under plain names, without the underscore that rotation
    // keyframes now carry.
    auto positions =
        Kit::ReadPositionKeyframes(R"([{"Position": {"x": 1, "y": 2, "z": 3}, "Time": 0.5}])", "Anim/Move");
    ASSERT_TRUE(positions);
    EXPECT_EQ((*positions)[0].Position, (Vec3{1, 2, 3}));
    EXPECT_EQ((*positions)[0].Time, 0.5f);
}

TEST(SplineKeyframesTest, AnEntryThatDoesNotReadRefusesTheWholeAsset) {
    struct Case {
        const char* text;
        bool rotation;
    };
    // Among these, a good first entry does not save a list whose second lacks its time. A null
    // under the current name is refused and does not fall back to the former name. Times may not
    // go backwards, as from 1 to 0.5, and a single keyframe outside an array is no list.
    const Case cases[] = {
        {R"([{"_rotation": {"x": 0, "y": 0, "z": 0, "w": 1}, "_time": 0}, {"_rotation": {"x": 0, "y": 0, "z": 0, "w": 1}}])",
         true},
        {R"([{"_rotation": {"x": 0, "y": 0, "z": 0}, "_time": 0}])", true},
        {R"([{"_rotation": null, "Rotation": {"x": 0, "y": 0, "z": 0, "w": 1}, "_time": 0}])", true},
        {R"([{"Position": {"x": 0, "y": 0, "z": 0}, "Time": "soon"}])", false},
        {R"([{"Position": {"x": 0, "y": 0, "z": 0}, "Time": 1}, {"Position": {"x": 1, "y": 0, "z": 0}, "Time": 0.5}])",
         false},
        {R"({"Position": {"x": 0, "y": 0, "z": 0}, "Time": 1})", false},
        {"", false},
        {"[{", true},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so the single warning expected below is this case's own.
        Engine::Log::LogCapture log;
        bool refused = c.rotation ? !Kit::ReadRotationKeyframes(c.text, "Anim/Broken")
                                  : !Kit::ReadPositionKeyframes(c.text, "Anim/Broken");
        EXPECT_TRUE(refused) << c.text;
        auto warnings = log.Texts(Engine::Log::Level::Warning);
        ASSERT_EQ(warnings.size(), 1u) << c.text;
        EXPECT_EQ(warnings[0].rfind("[AnimationsGraph] Keyframes of 'Anim/Broken' refused: ", 0), 0u)
            << warnings[0];
    }
}

}  // namespace
