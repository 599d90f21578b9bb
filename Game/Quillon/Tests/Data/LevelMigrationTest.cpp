/*
 * Checks how the JSON text of an old level is lifted to the current version. The single step from
 * 2 to 3 is tested alone on text, then the migration manager, which reads the document's version
 * and either returns the text, runs the step or refuses. The step writes compact JSON and the
 * manager indents by two spaces, so the expected strings differ between the two groups. The last
 * test takes a migrated level on into a prepared game context.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "Core/Json/Json.h"
#include "Game/Levels/LevelConfig.h"
#include "Game/Levels/LevelConfigMigrationException.h"
#include "Game/Quillon/Data/LevelData.h"
#include "Game/Quillon/Data/MigratorV2ToV3.h"
#include "Game/Quillon/Data/QuillonJsonTypes.h"
#include "Game/Quillon/Data/QuillonLevelFormat.h"
#include "Game/Quillon/Model/EarlyWinRule.h"
#include "Game/Quillon/Tests/LevelFixtures.h"

using namespace Game::Quillon;
using LevelConfig = Game::Levels::LevelConfigOf<Game::Quillon::LevelData>;
using Game::Interface::Levels::LevelConfigVersion;
using Game::Levels::LevelConfigMigrationException;

namespace {

// Runs the one step directly, without the manager's version check, so a document without a version
// can be given to it too.
std::string Migrated(const std::string& text) {
    return MigratorV2ToV3().Migrate(text);
}

// Lets the expected documents be written with spaces while member order still counts. ordered_json
// keeps members as they were written; the plain json type would sort them and hide a member that
// moved.
std::string Compact(const char* text) {
    return nlohmann::ordered_json::parse(text).dump();
}

}  // namespace

// The flag is removed whatever its value, and only true leaves a rule behind. A new rule goes
// after the last member of Data, while the version number changes where it stands.
TEST(MigratorV2ToV3Test, EarlyWinFlagBecomesTheRuleAppendedAtTheEnd) {
    EXPECT_EQ(
        Migrated(R"({"Version": 2, "Data": {"IsEarlyWin": true, "ExternalMechanics": []}})"),
        Compact(
            R"({"Version": 3, "Data": {"ExternalMechanics": [], "EarlyWinRule": {"__type": "EarlyWinRule"}}})"));
    EXPECT_EQ(Migrated(R"({"Version": 2, "Data": {"IsEarlyWin": false, "LevelTime": 30}})"),
              Compact(R"({"Version": 3, "Data": {"LevelTime": 30}})"));
    // An existing rule is replaced in its place when the flag is set, and kept otherwise.
    EXPECT_EQ(
        Migrated(
            R"({"Data": {"EarlyWinRule": {"__type": "EarlyWinFullFillRule"}, "IsEarlyWin": true}, "Version": 2})"),
        Compact(R"({"Data": {"EarlyWinRule": {"__type": "EarlyWinRule"}}, "Version": 3})"));
    EXPECT_EQ(
        Migrated(
            R"({"Version": 2, "Data": {"EarlyWinRule": {"__type": "EarlyWinFullFillRule"}, "IsEarlyWin": false}})"),
        Compact(R"({"Version": 3, "Data": {"EarlyWinRule": {"__type": "EarlyWinFullFillRule"}}})"));
    // No version member: appended.
    EXPECT_EQ(Migrated(R"({"Data": {}})"), Compact(R"({"Data": {}, "Version": 3})"));
}

// Only an exact, case-sensitive "CoinSpawnerData" is removed, here two of six entries. An entry
// without a type, one with a number as its type and the lower-case name all stay, in order.
TEST(MigratorV2ToV3Test, CoinSpawnersAreRemovedAndTheOthersKeepTheirPlace) {
    EXPECT_EQ(Migrated(R"({"Version": 2, "Data": {"ExternalMechanics": [
                  {"__type": "CoinSpawnerData", "SpawnDelay": 1}, {"__type": "StopBotData", "Duration": 5},
                  {"NoType": 1}, {"__type": "CoinSpawnerData"}, {"__type": 7}, {"__type": "coinspawnerdata"}]}})"),
              Compact(R"({"Version": 3, "Data": {"ExternalMechanics": [
                  {"__type": "StopBotData", "Duration": 5}, {"NoType": 1}, {"__type": 7}, {"__type": "coinspawnerdata"}]}})"));
    // Not a list: left alone.
    EXPECT_EQ(Migrated(R"({"Version": 2, "Data": {"ExternalMechanics": {"__type": "CoinSpawnerData"}}})"),
              Compact(R"({"Version": 3, "Data": {"ExternalMechanics": {"__type": "CoinSpawnerData"}}})"));
}

class MigratorV2ToV3Refusal : public ::testing::TestWithParam<const char*> {};

// The step has to report bad input as std::invalid_argument with its own name in front. Exceptions
// of the JSON library are not of that type, so one that escaped the step would miss this handler
// and fail the test.
TEST_P(MigratorV2ToV3Refusal, FailsWithAnErrorNamingTheStep) {
    try {
        Migrated(GetParam());
        FAIL() << "migrated " << GetParam();
    } catch (const std::invalid_argument& error) {
        EXPECT_TRUE(std::string(error.what()).starts_with("[MigratorV2ToV3] ")) << error.what();
    }
}

// Covers missing, null and list-shaped Data, a root that is no object, a flag that is not a
// boolean and a bare number among the mechanics. An object without "__type" is tolerated, as the
// test above shows; a non-object is not.
INSTANTIATE_TEST_SUITE_P(Documents, MigratorV2ToV3Refusal,
                         ::testing::Values(R"({"Version": 2})", R"({"Version": 2, "Data": null})",
                                           R"({"Version": 2, "Data": [1]})", R"([1, 2])",
                                           R"({"Version": 2, "Data": {"IsEarlyWin": "yes"}})",
                                           R"({"Version": 2, "Data": {"ExternalMechanics": [1]}})"));

TEST(LevelConfigMigrationManagerTest, LiftsToTheTargetThroughTheChain) {
    // The extra spaces matter: a document already at the target must come back untouched, and
    // parsing and writing it again would lose them.
    const std::string current = "{\"Version\":3,   \"Data\":{}}";
    EXPECT_EQ(QuillonLevelFormat::Migrations().Migrate(current), current);
    EXPECT_EQ(QuillonLevelFormat::Migrations().Migrate(current, LevelConfigVersion(3)), current);

    EXPECT_EQ(QuillonLevelFormat::Migrations().Migrate(R"({"Version": 2, "Data": {"IsEarlyWin": true}})"),
              nlohmann::ordered_json::parse(
                  R"({"Version": 3, "Data": {"EarlyWinRule": {"__type": "EarlyWinRule"}}})")
                  .dump(2));
    // No step from 1: refused, not handed on at a version the game cannot read.
    try {
        QuillonLevelFormat::Migrations().Migrate(R"({"Version":1,"Data":{"IsEarlyWin":true}})");
        // ADD_FAILURE records the failure and goes on, so the checks below still run.
        ADD_FAILURE() << "a version 1 document was accepted";
    } catch (const LevelConfigMigrationException& error) {
        EXPECT_STREQ(error.what(), "No level migration from [Version(1)] to [Version(3)]");
    }
    // No version at all: re-indented, unchanged.
    EXPECT_EQ(QuillonLevelFormat::Migrations().Migrate(R"({"Data":{"IsEarlyWin":true}})"),
              nlohmann::ordered_json::parse(R"({"Data":{"IsEarlyWin":true}})").dump(2));
    EXPECT_EQ(QuillonLevelFormat::Migrations().DefaultVersion(), LevelConfigVersion(3));
}

TEST(LevelConfigMigrationManagerTest, RefusesNewerDocumentsAndUnreadableVersions) {
    try {
        QuillonLevelFormat::Migrations().Migrate(R"({"Version": 4, "Data": {}})", LevelConfigVersion(3));
        FAIL() << "a newer document was migrated";
    } catch (const LevelConfigMigrationException& error) {
        EXPECT_STREQ(error.what(),
                     "Target level version [Version(3)] is lower than current level version [Version(4)]");
    }
    // Versions must be whole numbers that fit an int. 4294967298 is 2^32 + 2 and -4294967294 is
    // -2^32 + 2, so cutting either to 32 bits would give 2 and pass it off as a version 2
    // document. The range has to be checked before the value is narrowed.
    for (const char* text :
         {R"({"Version": "2", "Data": {}})", R"({"Version": 2.5, "Data": {}})",
          R"({"Version": 4294967298, "Data": {}})", R"({"Version": -4294967294, "Data": {}})"}) {
        EXPECT_THROW(QuillonLevelFormat::Migrations().Migrate(text), LevelConfigMigrationException) << text;
    }
    // Broken JSON only has to throw; the exception type is left open here, unlike for an
    // unreadable version.
    EXPECT_THROW(QuillonLevelFormat::Migrations().Migrate(R"({"Version": 2, "Data": )"), std::exception);
}

TEST(LevelConfigVersionTest, OrdersByNumber) {
    EXPECT_LT(LevelConfigVersion(2), LevelConfigVersion(3));
    EXPECT_EQ(LevelConfigVersion(2), LevelConfigVersion(2));
    // The same form appears in the migration error messages, which other tests compare word for
    // word.
    EXPECT_EQ(LevelConfigVersion(4).ToString(), "[Version(4)]");
}

TEST(LevelConfigMigrationManagerTest, AMigratedVersionTwoLevelPlaysWithTheRule) {
    // The level is read here through Core::Json itself and not through LevelFile, so the "__type"
    // names are registered first.
    QuillonJsonTypes::Register();
    const std::string text = QuillonLevelFormat::Migrations().Migrate(
        R"({"Version": 2, "Data": {"Cells": [{"Position": "0;0"}], "IsEarlyWin": true,
            "Mechanics": [{"__type": "PlayerControllerMechanicData", "Position": "0;0"}],
            "ExternalMechanics": [{"__type": "CoinSpawnerData"}]}})");
    auto config = Core::Json::Json::Deserialize<LevelConfig>(text);
    ASSERT_NE(config.DataAs<LevelData>(), nullptr);
    EXPECT_EQ(config.Version, 3);
    Testing::LevelScene scene(config.DataAs<LevelData>());
    // The migrated rule is looked up in the running context after Prepare, so the test covers the
    // way from the old flag to a rule the game uses, not just the JSON.
    scene.context->Prepare();
    EXPECT_TRUE(scene.context->HasRule<EarlyWinRule>());
}
