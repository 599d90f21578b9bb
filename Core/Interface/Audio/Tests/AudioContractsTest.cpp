/*
 * Checks the defaults of an audio asset, when a fade counts as one, and the asset's JSON form.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Core/Interface/Audio/AudioAsset.h"
#include "Core/Json/Json.h"

using namespace Core::Interface::Audio;

TEST(AudioContractsTest, ADefaultAssetPlaysAtFullVolumeWithoutFades) {
    AudioAsset asset;
    EXPECT_EQ(asset.Volume(), 1.f);
    EXPECT_EQ(asset.Pitch(), Core::Common::RangeFloat(1.f, 1.f));
    EXPECT_FALSE(asset.Loop());
    // The default fades have a duration of 0, so HasFade is false although their ranges run from 0
    // to 1 and back.
    EXPECT_FALSE(asset.FadeIn().HasFade());
    EXPECT_FALSE(asset.FadeOut().HasFade());
    EXPECT_EQ(asset.FadeIn().Range(), Core::Common::RangeFloat(0.f, 1.f));
    EXPECT_EQ(asset.FadeOut().Range(), Core::Common::RangeFloat(1.f, 0.f));

    EXPECT_TRUE(FadeSettings::Create(0.f, 1.f, 0.5f).HasFade());
    // Passing a curve selects the overload that sets CustomCurve; without one the type is
    // SmoothStep and Curve is empty.
    auto curved = FadeSettings::Create(1.f, 0.f, 1.f, Engine::Animation::AnimationCurve::Linear(0, 1, 1, 0));
    EXPECT_EQ(curved.Type(), FadeType::CustomCurve);
    EXPECT_TRUE(curved.Curve().has_value());
    EXPECT_FALSE(FadeSettings::Create(0.f, 1.f, 0.f).Curve().has_value());
}

TEST(AudioContractsTest, TheAssetIsConfiguredFromJsonWithItsReferenceAsAGuid) {
    auto asset = Core::Json::Json::Deserialize<AudioAsset>(
        R"({"_reference": "5f1c", "_volume": 0.5, "_loop": true, "_pitch": {"From": 0.9, "To": 1.1}})");
    EXPECT_EQ(asset.Reference(), AudioReference("5f1c"));
    EXPECT_EQ(asset.Volume(), 0.5f);
    EXPECT_TRUE(asset.Loop());
    // The reference is written back as a plain string, the same form it was read from.
    EXPECT_EQ(nlohmann::ordered_json::parse(Core::Json::Json::Serialize(asset))["_reference"], "5f1c");
}
