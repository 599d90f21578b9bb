#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemTypes.h"
#include "Engine/Testing/TestPaths.h"
#include "Game/Bank/BankConfig.h"

namespace {

using Game::Bank::BankConfig;

class BankConfigTest : public ::testing::Test {
protected:
    BankConfigTest() { Core::Items::ItemTypes::Register(); }
};

TEST_F(BankConfigTest, TheShippedShopSellsCoinPacksInOrderOfSize) {
    std::ifstream file(std::string(GAME_SOURCE_DIR) + "/Content/Bank/BankConfig.json");
    std::stringstream text;
    text << file.rdbuf();
    const BankConfig config = BankConfig::FromJson(text.str());
    ASSERT_EQ(config.Packs().size(), 3u);
    int previous = 0;
    for (const auto& pack : config.Packs()) {
        ASSERT_EQ(pack.Reward.size(), 1u);
        auto coins = std::dynamic_pointer_cast<Core::Items::ConsumablePack>(pack.Reward[0]);
        ASSERT_NE(coins, nullptr) << pack.ProductId;
        EXPECT_GT(coins->Amount(), previous) << pack.ProductId;
        EXPECT_GT(pack.Price, 0.0);
        previous = coins->Amount();
    }
    EXPECT_NE(config.Find("coins_medium"), nullptr);
    EXPECT_EQ(config.Find("gems"), nullptr);
    EXPECT_EQ(config.Products().size(), 3u);
}

class BankConfigRefusedTest : public ::testing::TestWithParam<const char*> {
protected:
    BankConfigRefusedTest() { Core::Items::ItemTypes::Register(); }
};

TEST_P(BankConfigRefusedTest, AShopThatCannotSellIsRefused) {
    EXPECT_THROW(BankConfig::FromJson(GetParam()), std::exception);
}

#define COINS R"({"__type": "ConsumablePack", "Reference": "c01e5000000040000000000000000001", "Amount": 5})"
INSTANTIATE_TEST_SUITE_P(
    Cases, BankConfigRefusedTest,
    ::testing::Values(R"({"Packs": [{"ProductId": "", "Price": 1, "Reward": [)" COINS "]}]}",
                      R"({"Packs": [{"ProductId": "a", "Price": 1, "Reward": []}]})",
                      R"({"Packs": [{"ProductId": "a", "Price": -1, "Reward": [)" COINS "]}]}",
                      R"({"Packs": [{"ProductId": "a", "Price": 1, "Reward": [)" COINS
                      R"(]}, {"ProductId": "a", "Price": 2, "Reward": [)" COINS "]}]}",
                      R"({"Packs": [{"ProductId": "a", "Price": 1, "Reward": [)"
                      R"({"__type": "Unknown"}]}]})",
                      R"({"Packs": [{"ProductId": "a", "Price": 1, "Reward": [)" COINS
                      R"(]}], "Offers": [{"ProductId": "a", "Price": 2, "Reward": [)" COINS "]}]}",
                      R"({"Packs": [], "Offers": [{"ProductId": "b", "Price": 1, "Reward": []}]})"));

TEST_F(BankConfigTest, AnOffersProductIsSoldAndFoundButNotShownInTheShop) {
    const BankConfig config = BankConfig::FromJson(
        R"({"Packs": [{"ProductId": "a", "Price": 1, "Reward": [)" COINS
        R"(]}], "Offers": [{"ProductId": "offer_a", "Price": 3, "Reward": [)" COINS "]}]}");
    ASSERT_EQ(config.Packs().size(), 1u);
    ASSERT_NE(config.Find("offer_a"), nullptr);
    EXPECT_EQ(config.Find("offer_a")->Price, 3.0);
    ASSERT_EQ(config.Products().size(), 2u);
    EXPECT_EQ(config.Products()[1].id, "offer_a");
}
#undef COINS

}  // namespace
