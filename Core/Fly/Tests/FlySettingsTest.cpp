/*
 * Checks how fly settings written as JSON become objects: animation curves from their text form,
 * named chains of processors, and projectile groups that refer to those chains by name. The curve
 * tests put each text into a small wrapper object so that the converter runs inside an ordinary
 * deserialization. The projectile test needs both of the larger JSON constants, because
 * ResolveAnimations links the entries of one to the chains of the other.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "Core/Fly/FlyAnimations.h"
#include "Core/Fly/FlyJsonTypes.h"
#include "Core/Fly/FlySettingsInstaller.h"
#include "Core/Fly/LerpFlyProcessor.h"
#include "Core/Fly/OffsetFlyProcessor.h"
#include "Core/Fly/ProjectileConfig.h"
#include "Core/Fly/ProjectileItem.h"
#include "Core/Fly/ProjectileItemGroup.h"
#include "Core/Fly/ProjectileUnlimitedItem.h"
#include "Core/Json/Json.h"
#include "Core/Json/JsonException.h"
#include "Core/Lerp/JsonConverterAnimationCurve.h"
#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Log/LogCapture.h"

namespace {

using Core::Fly::FlyAnimation;
using Core::Fly::FlyAnimations;
using Core::Fly::LerpFlyProcessor;
using Core::Fly::OffsetFlyProcessor;
using Engine::Animation::AnimationCurve;
using Engine::Animation::Keyframe;

// Gives the curve an owning object with one described member. The same Describe serves reading and
// writing, so the round trip below exercises the converter in both directions.
struct Curved {
    AnimationCurve curve;
    template <class V>
    void Describe(V& v) {
        v("Curve", curve, Core::Lerp::JsonConverterAnimationCurve());
    }
};

// The text goes into the JSON unescaped, so a case must not contain a quote or a backslash. For
// example, 0;1 becomes {"Curve": "0;1"}.
AnimationCurve ReadCurve(const std::string& text) {
    return Core::Json::Json::Deserialize<Curved>(R"({"Curve": ")" + text + R"("})").curve;
}

// The keys are the expected result sorted by time, which can differ from their order in the text.
struct CurveCase {
    const char* text;
    std::vector<Keyframe> keys;
};

class CurveTextTest : public ::testing::TestWithParam<CurveCase> {};

TEST_P(CurveTextTest, ReadsKeysInTimeOrderWithTheirTangents) {
    EXPECT_EQ(ReadCurve(GetParam().text).Keys(), GetParam().keys);
}

// A key is time;value, optionally followed by its incoming and outgoing tangents, which are 0 when
// left out. Spaces around the separator are optional. In 1;0|0;1 the key at time 0 comes second in
// the text but first in the curve, and an infinite tangent is accepted.
INSTANTIATE_TEST_SUITE_P(
    Texts, CurveTextTest,
    ::testing::Values(CurveCase{"", {}}, CurveCase{"0;1", {{0.f, 1.f}}},
                      CurveCase{"0;0;0;2 | 1;1;2;0", {{0.f, 0.f, 0.f, 2.f}, {1.f, 1.f, 2.f, 0.f}}},
                      CurveCase{"1;0|0;1", {{0.f, 1.f}, {1.f, 0.f}}},
                      CurveCase{"0;0;0;Infinity",
                                {{0.f, 0.f, 0.f, std::numeric_limits<float>::infinity()}}}));

// Each text breaks one rule: a single part, three parts, a part that is no number, a NaN time, an
// empty key after a separator, and a decimal comma. A wholly empty text is still valid and gives a
// curve without keys.
TEST(CurveTextTest, RefusesMalformedKeys) {
    for (const char* text : {"0", "0;1;2", "0;x", "NaN;1", "0;1|", "0,5;1"})
        EXPECT_THROW(ReadCurve(text), Core::Json::JsonException) << text;
}

TEST(CurveTextTest, WritesWhatItReads) {
    // The middle key sets no tangents, yet it is written with all four parts, as 0.5;2;0;0.
    Curved value{AnimationCurve{{0.f, 0.f, 0.f, 1.5f}, {0.5f, 2.f}, {1.f, -1.f, -0.25f, 0.f}}};
    const std::string text = Core::Json::Json::Serialize(value);
    EXPECT_EQ(text, R"({"Curve":"0;0;0;1.5 | 0.5;2;0;0 | 1;-1;-0.25;0"})");
    EXPECT_EQ(Core::Json::Json::Deserialize<Curved>(text).curve, value.curve);
}

// The projectile test looks up Goal and Reward from this text as well, so renaming a chain here
// affects both tests. The offset leg leaves out Active and its curves to exercise the defaults,
// and Reward has a chain without legs.
const char* Document = R"({"Animations": [
  {"Name": "Goal", "Processors": [
    {"__type": "OffsetFlyProcessor", "Delay": {"From": 0.05, "To": 0.05}, "FixedDelay": true,
     "RangeX": {"From": -0.5, "To": 0.5}, "RangeY": {"From": 0.2, "To": 0.6},
     "Animation": {"Time": 0.2, "Easing": 3}},
    {"__type": "LerpFlyProcessor", "Active": false,
     "Animation": {"Time": 0.6, "TimeSource": 1, "MotionMode": 1, "PositionCurveX": "0;0;0;4 | 1;0;-4;0",
                   "ScaleCurveXY": "0;1 | 1;0.5", "UseNearestRotationZ": true}}]},
  {"Name": "Reward", "Processors": []}]})";

TEST(FlySettingsTest, ReadsNamedChainsOfBothProcessorKinds) {
    auto settings = Core::Fly::FlySettingsInstaller::FromJson(Document);
    const auto& animations = settings.Animations();
    ASSERT_NE(animations, nullptr);
    std::shared_ptr<FlyAnimation> goal;
    ASSERT_TRUE(animations->TryGetAnimation("Goal", goal));
    ASSERT_EQ(goal->Processors()->size(), 2u);
    auto offset = std::dynamic_pointer_cast<OffsetFlyProcessor>(goal->Processors()->at(0));
    ASSERT_NE(offset, nullptr);
    // The document does not mention Active for this leg, so true is the default.
    EXPECT_TRUE(offset->Active());
    EXPECT_TRUE(offset->FixedDelay());
    EXPECT_FLOAT_EQ(offset->Delay().From(), 0.05f);
    EXPECT_FLOAT_EQ(offset->Animation().Time, 0.2f);
    EXPECT_EQ(offset->Animation().Easing, static_cast<Engine::Tween::Ease>(3));
    // Members the document leaves out keep their defaults.
    EXPECT_EQ(offset->Animation().ScaleCurveXY, Core::Lerp::LerpAnimation::Flat(1.f));
    auto lerp = goal->Processors()->at(1);
    // The exact type is asserted first because the static_cast on the next line does no check of
    // its own.
    ASSERT_EQ(typeid(*lerp), typeid(LerpFlyProcessor));
    const auto& animation = static_cast<const LerpFlyProcessor&>(*lerp).Animation();
    EXPECT_FALSE(lerp->Active());
    EXPECT_TRUE(animation.IsTimeSourceDistance());
    EXPECT_EQ(animation.MotionMode, Core::Lerp::MotionMode::Absolute);
    // Halfway between two keys of value 0 only the tangents count: 0.125 * 4 from the first key
    // plus -0.125 * -4 from the second gives 1.
    EXPECT_FLOAT_EQ(animation.PositionCurveX.Evaluate(0.5f), 1.f);
    EXPECT_FLOAT_EQ(animation.ScaleCurveXY.Evaluate(1.f), 0.5f);
    EXPECT_TRUE(animation.UseNearestRotationZ);
    std::shared_ptr<FlyAnimation> reward;
    // An animation without processors is still found by its name and holds an empty list, not a
    // null one.
    ASSERT_TRUE(animations->TryGetAnimation("Reward", reward));
    EXPECT_TRUE(reward->Processors()->empty());
}

// Only the entry of the unknown kind is dropped. The leg after it moves up to the front, and
// reading goes on without an exception.
TEST(FlySettingsTest, AnUnknownProcessorKindMakesNoLeg) {
    auto settings = Core::Fly::FlySettingsInstaller::FromJson(
        R"({"Animations": [{"Name": "X", "Processors": [{"__type": "TeleportFlyProcessor"},
                                                         {"__type": "LerpFlyProcessor"}]}]})");
    std::shared_ptr<FlyAnimation> animation;
    ASSERT_TRUE(settings.Animations()->TryGetAnimation("X", animation));
    ASSERT_EQ(animation->Processors()->size(), 1u);
    EXPECT_EQ(typeid(*animation->Processors()->front()), typeid(LerpFlyProcessor));
}

// Layer holds a bit mask, not a layer number: 32 is 1 << 5 and 64 is 1 << 6, so the lookups below
// ask for layers 5 and 6. Document has no chain named Spin, which makes that entry the one that
// cannot be resolved.
const char* Projectiles = R"({"Groups": [
  {"Layer": 32,
   "Fallback": {"__type": "ProjectileItem", "LimitMin": 0, "LimitMax": 10, "Animation": "Reward",
                "Projectile": "Fly/ItemProjectile"},
   "Items": [
     {"__type": "ProjectileItemGroup", "LimitMax": 4, "Animation": "Goal",
      "ItemConfig": {"Items": ["coins", "gems"]}},
     {"__type": "TeleportProjectile", "Item": "lives"},
     {"__type": "ProjectileUnlimitedItem", "Item": "lives", "LimitMax": 5, "Animation": "Spin",
      "Sound": "b00m", "Unlimited": "Fly/Clock", "UnlimitedLimitMin": 2, "UnlimitedLimitMax": 3}]},
  {"Layer": 64, "Items": [{"__type": "ProjectileItem", "Item": "coins"}]}]})";

TEST(FlySettingsTest, ReadsProjectileEntriesOfEveryKindWithTheirChainsByName) {
    auto animations = Core::Fly::FlySettingsInstaller::FromJson(Document).Animations();
    auto config = Core::Fly::ProjectileConfig::FromJson(Projectiles);
    // The capture has to exist before ResolveAnimations runs, or the message about the missing
    // chain would not be counted.
    Engine::Log::LogCapture log;
    config.ResolveAnimations(*animations);
    EXPECT_EQ(log.Count("[Fly] Projectile animation 'Spin' not found"), 1);

    ASSERT_EQ(config.Groups().size(), 2u);
    EXPECT_EQ(config.Groups()[0].LayerMask(), 32u);
    ASSERT_EQ(config.Groups()[0].Items().size(), 2u) << "an unknown kind is left out";
    std::shared_ptr<Core::Fly::IProjectile> entry;
    // The group entry has no Item of its own; it matches gems through the second name in its
    // ItemConfig.
    ASSERT_TRUE(config.TryGetItem("gems", 5, entry));
    ASSERT_EQ(typeid(*entry), typeid(Core::Fly::ProjectileItemGroup));
    // LimitMin is left out for this entry and reads as 1.
    EXPECT_EQ(entry->Limit().From(), 1);
    EXPECT_EQ(entry->Limit().To(), 4);
    std::shared_ptr<FlyAnimation> goal;
    ASSERT_TRUE(animations->TryGetAnimation("Goal", goal));
    EXPECT_EQ(entry->Animation(), goal) << "the configured chain, not a copy";

    ASSERT_TRUE(config.TryGetItem("lives", 5, entry));
    auto lives = std::dynamic_pointer_cast<Core::Fly::ProjectileUnlimitedItem>(entry);
    ASSERT_NE(lives, nullptr);
    EXPECT_EQ(lives->ItemReference().AssetGUID(), "lives");
    EXPECT_EQ(lives->Sound().AssetGUID(), "b00m");
    EXPECT_EQ(lives->Unlimited().AssetGUID(), "Fly/Clock");
    EXPECT_EQ(lives->UnlimitedLimit().From(), 2);
    EXPECT_EQ(lives->UnlimitedLimit().To(), 3);
    ASSERT_NE(lives->Animation(), nullptr);
    EXPECT_EQ(lives->Animation()->Name(), "Spin") << "an unknown name is kept, to fail by name";

    // No entry of the first group names hearts, so the lookup ends at that group's fallback.
    ASSERT_TRUE(config.TryGetItem("hearts", 5, entry));
    EXPECT_EQ(entry, config.Groups()[0].Fallback());
    EXPECT_EQ(entry->Projectile().AssetGUID(), "Fly/ItemProjectile");
    EXPECT_EQ(entry->Limit().From(), 1) << "a limit below 1 reads as 1";
    EXPECT_EQ(entry->Limit().To(), 10);

    EXPECT_FALSE(config.TryGetItem("hearts", 6, entry)) << "the second group has no fallback";
    ASSERT_TRUE(config.TryGetItem("coins", 6, entry));
    EXPECT_EQ(entry->Animation(), nullptr) << "no name flies the default animation";
}

}  // namespace
