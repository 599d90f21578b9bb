/*
 * Checks BankConfig from three sides: the shop file that ships with the game, broken
 * configurations that must be refused, and the split between packs and offers. The first test
 * reads the real file from the source directory, so a change to the shop's content can fail it;
 * the others use short JSON texts built around the COINS macro. Both fixtures register the item
 * types before a configuration is read.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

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

// The refill of lives is priced in gems: the shop sells both currencies, each item's packs
// from the smallest up.
TEST_F(BankConfigTest, TheShippedShopSellsCoinAndGemPacksEachInOrderOfSize) {
    std::ifstream file(std::string(GAME_SOURCE_DIR) + "/Content/Bank/BankConfig.json");
    std::stringstream text;
    text << file.rdbuf();
    const BankConfig config = BankConfig::FromJson(text.str());
    const std::string coins = "c01e5000000040000000000000000001";
    const std::string gems = "9e350000000040000000000000000002";
    // Both maps are keyed by item, so coin and gem packs may be mixed in the file as long as each
    // currency grows on its own.
    std::map<std::string, int> previous;
    std::map<std::string, int> packs;
    for (const auto& pack : config.Packs()) {
        // Asserts rather than expects, because the next line reads the first element and the cast
        // result is dereferenced after it.
        ASSERT_EQ(pack.Reward.size(), 1u);
        auto currency = std::dynamic_pointer_cast<Core::Items::ConsumablePack>(pack.Reward[0]);
        ASSERT_NE(currency, nullptr) << pack.ProductId;
        const std::string item = currency->Reference().AssetGUID();
        EXPECT_TRUE(item == coins || item == gems) << pack.ProductId << " sells " << item;
        // A currency not seen yet reads as 0 here, so its first pack must grant more than nothing.
        // After that each must be strictly larger: 100 then 100 would fail.
        EXPECT_GT(currency->Amount(), previous[item]) << pack.ProductId;
        EXPECT_GT(pack.Price, 0.0);
        previous[item] = currency->Amount();
        ++packs[item];
    }
    EXPECT_EQ(packs[coins], 3) << "coin packs";
    EXPECT_EQ(packs[gems], 3) << "gem packs";
    EXPECT_NE(config.Find("coins_medium"), nullptr);
    EXPECT_NE(config.Find("gems_small"), nullptr);
    // The id must match in full: "gems" is only the start of "gems_small" and finds nothing.
    EXPECT_EQ(config.Find("gems"), nullptr);
    // Beside the packs, the store sells only the season pass's two tiers.
    std::vector<std::string> others;
    // Collects the products that have no pack of the same id. The comparison below is exact, so an
    // extra product or another order fails the test too.
    for (const auto& product : config.Products()) {
        bool pack = false;
        for (const auto& sold : config.Packs()) pack = pack || sold.ProductId == product.id;
        if (!pack) others.push_back(product.id);
    }
    EXPECT_EQ(others, (std::vector<std::string>{"battlepass_basic", "battlepass_gold"}));
}

class BankConfigRefusedTest : public ::testing::TestWithParam<const char*> {
protected:
    BankConfigRefusedTest() { Core::Items::ItemTypes::Register(); }
};

TEST_P(BankConfigRefusedTest, AShopThatCannotSellIsRefused) {
    // Any exception derived from std::exception counts, so the test does not tell which rule
    // refused the text.
    EXPECT_THROW(BankConfig::FromJson(GetParam()), std::exception);
}

// One valid reward entry, joined to the raw strings around it by literal concatenation, so that a
// case using it is wrong in some other respect.
#define COINS R"({"__type": "ConsumablePack", "Reference": "c01e5000000040000000000000000001", "Amount": 5})"
// In order: an empty product id, a pack with no reward, a negative price, the same id twice among
// the packs, an unknown reward type, an id shared by a pack and an offer, and an offer with a null
// reward entry.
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
                      R"({"Packs": [], "Offers": [{"ProductId": "b", "Price": 1, "Reward": [null]}]})"));

TEST_F(BankConfigTest, AnOffersProductIsSoldAndFoundButNotShownInTheShop) {
    const BankConfig config =
        BankConfig::FromJson(R"({"Packs": [{"ProductId": "a", "Price": 1, "Reward": [)" COINS
                             R"(]}], "Offers": [{"ProductId": "offer_a", "Price": 3, "Reward": [)" COINS
                             R"(]}, {"ProductId": "offer_b", "Price": 4}]})");
    ASSERT_EQ(config.Packs().size(), 1u);
    // This offer has no "Reward" at all and is accepted, while a pack with an empty list is
    // refused above.
    ASSERT_NE(config.Find("offer_b"), nullptr) << "an offer's product may leave its reward to the offer";
    ASSERT_NE(config.Find("offer_a"), nullptr);
    EXPECT_EQ(config.Find("offer_a")->Price, 3.0);
    ASSERT_EQ(config.Products().size(), 3u);
    // Three products come from one pack and two offers, and index 1 being "offer_a" pins the
    // offers' place after the pack.
    EXPECT_EQ(config.Products()[1].id, "offer_a");
}
#undef COINS

}  // namespace
