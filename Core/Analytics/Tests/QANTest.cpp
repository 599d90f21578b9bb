#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Analytics/QAN.h"
#include "Engine/Sdk/AnalyticsSdk.h"

namespace {

using Strings = std::vector<std::string>;

Strings Texts(const Engine::Sdk::AnalyticsEvent& event) {
    Strings texts;
    for (const auto& parameter : event.parameters)
        texts.push_back(parameter.name + "=" + std::get<std::string>(parameter.value));
    return texts;
}

TEST(QANTest, EventsCarryTheirPropertiesInOrderThenTheGlobalParameters) {
    auto sdk = std::make_shared<Engine::Sdk::AnalyticsSdk>();
    Core::Analytics::QAN qan;
    qan.SetSdk(sdk);
    qan.SetParameter("global_hard", 12);
    qan.SetParameter("game_id", std::string("g-1"));

    Core::Common::Properties properties;
    properties.Add("item", std::string("coins"));
    properties.Add("amount", 200);
    properties.Add("game_id", std::string("own"));
    qan.LogEvent("consumable_item_hoard", properties);

    qan.SetParameter("game_id", std::nullopt);
    qan.LogEvent("tutorial");

    ASSERT_EQ(sdk->Events().size(), 2u);
    EXPECT_EQ(sdk->Events()[0].name, "consumable_item_hoard");
    EXPECT_EQ(Texts(sdk->Events()[0]),
              (Strings{"item=coins", "amount=200", "game_id=own", "global_hard=12"}));
    EXPECT_EQ(Texts(sdk->Events()[1]), (Strings{"global_hard=12"}));
}

}  // namespace
