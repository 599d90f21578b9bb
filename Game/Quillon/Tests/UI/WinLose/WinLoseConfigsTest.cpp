/*
 * Parses reward settings from inline JSON and from the JSON file in the source tree, then checks
 * the values the accessors return, the defaults for absent keys and the order of the coin amounts.
 * A last test builds unlock configs from item references alone and checks the text that names
 * them.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "Core/Interface/Items/ItemReference.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemTypes.h"
#include "Engine/Testing/TestPaths.h"
#include "Game/Quillon/Config/ItemFeatureUnlockConfig.h"
#include "Game/Quillon/Config/MatchRewardConfig.h"

namespace {

using namespace Game::Quillon;

TEST(MatchRewardConfigTest, ReadsItsRewardsFactorAndMultipliers) {
    const auto config = MatchRewardConfig::FromJson(R"({
        "RewardForWin": {"Settings": {"Header": "win"}, "Entries": []},
        "RewardForFirstLevelWin": {"Settings": {"Header": "first"}, "Entries": []},
        "FullBoardMultiplier": 3.0,
        "ConditionalMultipliers": [{"Requirements": [], "Multiplier": 2.5}, {"Multiplier": 4}]})");
    ASSERT_NE(config->RewardForWin(), nullptr);
    EXPECT_EQ(config->RewardForWin()->Header(), "win");
    EXPECT_EQ(config->RewardForHardLevelWin(), nullptr);
    // The hard reward is null here, and the first level still gets its own entry although it is
    // asked for as hard.
    EXPECT_EQ(config->GetReward(1, Game::Interface::Levels::Difficulty::Hard, 10),
              config->RewardForFirstLevelWin());
    EXPECT_FLOAT_EQ(config->FullBoardMultiplier(), 3.f);
    ASSERT_EQ(config->ConditionalMultipliers().size(), 2u);
    EXPECT_FLOAT_EQ(config->ConditionalMultipliers()[0].Multiplier(), 2.5f);
    // An entry without Requirements is accepted and reads as an empty list.
    EXPECT_TRUE(config->ConditionalMultipliers()[1].Requirements().empty());

    const auto defaults = MatchRewardConfig::FromJson("{}");
    EXPECT_FLOAT_EQ(defaults->FullBoardMultiplier(), 2.f);
    EXPECT_TRUE(defaults->ConditionalMultipliers().empty());
}

TEST(MatchRewardConfigTest, TheShippedRewardsGiveCoinsAndHardLevelsMore) {
    // Unlike the empty Entries above, the shipped rewards hold packs, so the item types are
    // registered before the JSON is parsed.
    Core::Items::ItemTypes::Register();
    std::ifstream file(std::string(GAME_SOURCE_DIR) + "/Content/Quillon/MatchRewardConfig.json");
    ASSERT_TRUE(file);
    std::stringstream text;
    text << file.rdbuf();
    const auto config = MatchRewardConfig::FromJson(text.str());
    // -1 stands for a missing reward or one without exactly one pack. EXPECT_NE records a null but
    // goes on, so the check after it must return before the dereference; a pack of another type
    // makes the reference cast throw.
    const auto coins = [](const MatchRewardConfig::RewardPtr& reward) {
        EXPECT_NE(reward, nullptr);
        if (!reward || reward->Packs().size() != 1) return -1;
        return dynamic_cast<const Core::Items::ConsumablePack&>(*reward->Packs()[0]).Amount();
    };
    // The order is strict, so equal amounts fail too.
    EXPECT_GT(coins(config->RewardForHardLevelWin()), coins(config->RewardForWin()));
    EXPECT_GT(coins(config->RewardForWin()), coins(config->RewardBeforeMetaOpen()));
    EXPECT_GT(coins(config->RewardForFirstLevelWin()), 0);
}

TEST(ItemFeatureUnlockConfigTest, IsNamedAfterItsItemOrItsGuidWhenTheNameIsBlank) {
    const ItemFeatureUnlockConfig named(
        Core::Interface::Items::ItemReference("b00570000000400000000000000000a1", "Hammer"));
    EXPECT_EQ(named.ID(), "b00570000000400000000000000000a1");
    EXPECT_EQ(named.ToString(), "Item Hammer");
    // Two spaces, not an empty string: such a name must also count as blank and give way to the
    // guid.
    const ItemFeatureUnlockConfig blank(
        Core::Interface::Items::ItemReference("b00570000000400000000000000000a2", "  "));
    EXPECT_EQ(blank.ToString(), "Item b00570000000400000000000000000a2");
}

}  // namespace
