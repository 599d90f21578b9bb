/*
 * Turns JSON text into bot configs and checks what the parser accepts. One test reads the asset
 * shipped with the game and compares the set of kinds it names with the four expected ones; the
 * other feeds short texts written in place, where a bad entry must throw std::invalid_argument and
 * a good one must come out with its movement number turned into the enum value.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

#include "Engine/Testing/TestPaths.h"
#include "Game/Quillon/Mechanics/Bot/BotConfigs.h"

using namespace Game::Quillon;

TEST(BotConfigs, TheShippedAssetConfiguresEveryBotKind) {
    std::ifstream file(std::string(GAME_SOURCE_DIR) + "/Content/Quillon/BotConfigs.json");
    std::stringstream text;
    text << file.rdbuf();
    const auto configs = BotConfigs::FromJson(text.str());
    std::set<std::string> kinds;
    for (const BotConfig& config : configs) kinds.insert(config.Mechanic);
    EXPECT_EQ(kinds, (std::set<std::string>{"TankBot", "SprinklerBot", "MosquitoBot", "CompetitorBot"}));
    // A set drops repeats, so equal sizes mean that no kind is configured twice.
    EXPECT_EQ(kinds.size(), configs.size());
}

TEST(BotConfigs, RefusesConfigsThatCouldNotPlay) {
    const char* bad[] = {
        R"({"Configs": [{"_speed": 20}]})",
        R"({"Configs": [{"_mechanic": "TankBot", "_speed": -1}]})",
        R"({"Configs": [{"_mechanic": "TankBot", "_movementType": 9}]})",
        R"({"Configs": [{"_mechanic": "TankBot", "_collisionType": 2}]})",
    };
    for (const char* text : bad) EXPECT_THROW(BotConfigs::FromJson(text), std::invalid_argument) << text;
    const auto configs =
        BotConfigs::FromJson(R"({"Configs": [{"_mechanic": "MosquitoBot", "_movementType": 2}]})");
    ASSERT_EQ(configs.size(), 1u);
    EXPECT_EQ(configs[0].MovementType, BotMovementType::ToPlayer);
}
