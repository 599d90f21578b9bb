/*
 * Checks how an ad unit picks its id and name per platform and how an advert event is written as
 * text.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "Core/Interface/Advert/AdUnit.h"
#include "Core/Interface/Advert/AdvertData.h"
#include "Core/Json/Json.h"

using namespace Core::Interface::Advert;

TEST(AdvertContractsTest, AnAdUnitAnswersThePlatformsValueWithoutFallingBackToTheDefault) {
    auto unit = Core::Json::Json::Deserialize<AdUnit>(
        R"({"_defaultID": "def", "_defaultName": "Default", "_amazonID": "amz", "_wsaName": "Tiles"})");
    EXPECT_EQ(unit.ID(), "") << "this build runs as Android, whose id is empty";
    // _defaultName is set, yet the result is empty: a missing value for the running platform does
    // not fall back.
    EXPECT_EQ(unit.GetName(), "");
    EXPECT_EQ(unit.IDFor("Amazon"), "amz");
    EXPECT_EQ(unit.NameFor("WSAPlayer"), "Tiles");
    // A platform without a field of its own does get the default.
    EXPECT_EQ(unit.IDFor("StandaloneLinux"), "def");

    const auto tree = nlohmann::ordered_json::parse(Core::Json::Json::Serialize(unit));
    // The input named four fields; all ten are written back.
    EXPECT_EQ(tree.size(), 10u);
    EXPECT_EQ(tree["_amazonID"], "amz");
}

TEST(AdvertContractsTest, AdvertDataTextNamesTheEventAndItsError) {
    AdvertData data;
    data.Type = AdvertType::Interstitial;
    data.UnitID = "u1";
    data.Network = "net";
    data.Creative = "cr";
    data.Placement = "level_end";
    data.Status = AdvertStatus::Ready;
    data.Result = AdvertResult::Success;
    // Without an error the text still ends with the blank that would precede it.
    EXPECT_EQ(data.ToString(), "[Interstitial (u1)] net (cr) - level_end Ready Success ");
    data.Result = AdvertResult::Failure;
    data.Error = AdvertError{3, "No fill"};
    EXPECT_EQ(data.ToString(), "[Interstitial (u1)] net (cr) - level_end Ready Failure 3:No fill");
}
