/*
 * Checks the context lookup on settings read from JSON text, so the polymorphic reading of the
 * entries is covered together with the search.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Core/Json/Json.h"
#include "Core/UI/Injection/InjectionSettings.h"

namespace {

using Core::UI::InjectionSettings;

InjectionSettings Read(const std::string& text) {
    // Has to precede reading: the entries are resolved by their "__type", which needs the class
    // registered.
    Core::UI::InjectionData::RegisterType();
    return Core::Json::Json::Deserialize<InjectionSettings>(text);
}

TEST(InjectionSettingsTest, TheFirstEntryOfTheContextWithAValidViewIsFound) {
    auto settings = Read(R"({"Injections": [
        {"__type": "InjectionData", "Context": "hud_left", "Priority": 1, "View": null},
        {"__type": "InjectionData", "Context": "hud_left", "Priority": 2, "View": "  "},
        {"__type": "InjectionData", "Context": "hud_right", "Priority": 3, "View": "b7e1"},
        {"__type": "InjectionData", "Context": "hud_left", "Priority": 4, "View": "9c2f"},
        {"__type": "InjectionData", "Context": "hud_left", "Priority": 5, "View": "77aa"}]})");
    ASSERT_EQ(settings.Injections().size(), 5u);
    std::shared_ptr<Core::UI::IInjectionData> data;
    // The first two "hud_left" entries have a null and a blank view and the third belongs to
    // "hud_right", so the fourth wins and the fifth is not reached.
    ASSERT_TRUE(settings.TryGet("hud_left", data));
    EXPECT_EQ(data->Priority(), 4) << "entries without a valid view are passed over";
    EXPECT_EQ(data->View().AssetGUID(), "9c2f");
    EXPECT_FALSE(settings.TryGet("HUD_LEFT", data)) << "contexts compare exactly";
    EXPECT_EQ(data, nullptr);
    EXPECT_FALSE(settings.TryGet("", data));
    EXPECT_FALSE(Read(R"({})").TryGet("hud_left", data)) << "no list";
}

}  // namespace
