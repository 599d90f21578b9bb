/*
 * Plays shipped levels through RunLevel and checks the exit code and the JSON line of the report,
 * then checks the parsers that feed it, ParseRoute and ParseArguments. Tests start from Options,
 * change the fields they care about and read the line back with Parse. One parameterized suite
 * takes its cases from the content catalog, so a level added there gets a replay test without a
 * change here.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Apps/LevelRunner/Runner/LevelRun.h"
#include "Engine/Assets/Catalog.h"
#include "Engine/Testing/TestPaths.h"

namespace {

using namespace Apps::LevelRunner;
using Game::Interface::Quillon::Direction;

RunOptions Options(std::string level) {
    RunOptions options;
    options.level = std::move(level);
    options.contentFolder = std::string(GAME_SOURCE_DIR) + "/Content";
    return options;
}

// Throws on text that is not JSON, which fails the calling test.
nlohmann::json Parse(const RunReport& report) {
    return nlohmann::json::parse(report.line);
}

TEST(LevelRunTest, FirstLevelIsWonWithAScriptedRoute) {
    auto options = Options("Levels/Level_1");
    // Each step is a direction letter and, after the @, its time, in rising order. Autopilot is
    // not requested here, so the win rests on these times matching the level's layout and the
    // piece's pace.
    options.route = ParseRoute("U@0,R@0.5,D@0.75,R@1.45,U@1.7,R@2.4,D@2.65");
    const auto report = RunLevel(options);
    const auto line = Parse(report);
    EXPECT_EQ(report.exitCode, 0) << report.line;
    EXPECT_EQ(line["outcome"], "win") << report.line;
    EXPECT_EQ(line["fill"], 1.0);
    EXPECT_EQ(line["level"], "Levels/Level_1");
    EXPECT_FALSE(line.contains("error"));
    EXPECT_FALSE(line.contains("tricks")) << "a route without a trick step reports none";
}

// The run's new player holds one slow-down booster (unlocked for the run) and the route taps
// it: the tap takes the booster and the button then offers none (no ad is ready headless).
TEST(LevelRunTest, ATrickStepUsesTheBoosterTheRunGave) {
    auto options = Options("Levels/Level_2");
    options.autopilot = true;
    options.trickItems = 1;
    // The route holds the trick step alone; steering is left to the autopilot.
    options.route = ParseRoute("T@0.5");
    const auto report = RunLevel(options);
    const auto line = Parse(report);
    EXPECT_EQ(report.exitCode, 0) << report.line;
    // An ASSERT, because reading a missing key from a const json object with [] is undefined
    // behaviour.
    ASSERT_TRUE(line.contains("tricks")) << report.line;
    EXPECT_EQ(line["tricks"]["used"], 1) << report.line;
    // One item given less one used leaves 0.
    EXPECT_EQ(line["tricks"]["held"], 0) << report.line;
    EXPECT_EQ(line["tricks"]["state"], "Unlocked") << report.line;
}

// A piece left standing loses the tank level; the seeded bots replay the same line.
TEST(LevelRunTest, ALostLevelReportsItsLossAndTheSameSeedGivesTheSameLine) {
    auto options = Options("Levels/Level_7");
    options.seed = 11;
    const auto first = RunLevel(options);
    EXPECT_EQ(first.exitCode, 0) << first.line;
    EXPECT_EQ(Parse(first)["outcome"], "lose") << first.line;
    EXPECT_EQ(Parse(first)["seed"], 11);
    // Comparing the whole line covers every reported value at once, not just the outcome.
    EXPECT_EQ(RunLevel(options).line, first.line);
}

// The level scene ticks the booster kinds: the speed-up level's booster goal is met only
// when the piece's pick-ups reach it.
TEST(LevelRunTest, BoosterPickUpsCountForTheirGoal) {
    auto options = Options("Levels/Level_9");
    options.autopilot = true;
    const auto report = RunLevel(options);
    EXPECT_EQ(Parse(report)["outcome"], "win") << report.line;
}

// Every level of the catalog, for one case each.
std::vector<std::string> ShippedLevels() {
    // Runs while GoogleTest sets up the parameterized cases, before a test body executes. A
    // catalog that does not load gives an empty list, and so no cases.
    std::vector<std::string> levels;
    if (const auto catalog =
            Engine::Assets::Catalog::LoadFile(std::string(GAME_SOURCE_DIR) + "/Content/catalog.json"))
        for (const auto& entry : catalog->Entries())
            if (entry.type == "level") levels.push_back(entry.address);
    return levels;
}

class ShippedLevelRun : public ::testing::TestWithParam<std::string> {};

// The bots that wander or fill draw from the engine's randomness, not from the level's own
// generator: a seeded run must seed that too, or a replay of a seed plays another level.
TEST_P(ShippedLevelRun, TheSameSeedPlaysTheSameLevelTwice) {
    auto options = Options(GetParam());
    options.autopilot = true;
    options.seed = 1;
    const auto first = RunLevel(options);
    // Exit code 0 covers a loss as well as a win: the case asks that the level ends and repeats,
    // not that the autopilot beats it.
    EXPECT_EQ(first.exitCode, 0) << first.line;
    EXPECT_EQ(RunLevel(options).line, first.line);
}

INSTANTIATE_TEST_SUITE_P(LevelRunTest, ShippedLevelRun, ::testing::ValuesIn(ShippedLevels()),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores here, so
                             // "Levels/Level_1" becomes "Levels_Level_1". Names must also be
                             // unique: two addresses that differ only in punctuation would clash.
                             std::string name = info.param;
                             // The cast in the loop matters because isalnum is undefined for
                             // negative char values.
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

TEST(LevelRunTest, MissingLevelIsAnError) {
    const auto report = RunLevel(Options("Levels/NoSuchLevel.json"));
    const auto line = Parse(report);
    EXPECT_EQ(report.exitCode, 1);
    EXPECT_EQ(line["outcome"], "error");
    // The message has to name the level that was asked for.
    EXPECT_NE(line["error"].get<std::string>().find("Levels/NoSuchLevel.json"), std::string::npos);
}

TEST(LevelRunTest, ALevelStillRunningAfterTheLimitIsAnError) {
    auto options = Options("Levels/Level_1");
    // With neither a route nor the autopilot set, no steering is asked for, and the level is still
    // unfinished at the limit. The message prints 1.f as "1", without decimals.
    options.maxSeconds = 1.f;
    const auto report = RunLevel(options);
    EXPECT_EQ(report.exitCode, 1);
    EXPECT_EQ(Parse(report)["outcome"], "error") << report.line;
    EXPECT_EQ(Parse(report)["error"], "The level was still running after 1 s") << report.line;
}

TEST(LevelRunTest, RouteReadsDirectionsAtTimes) {
    // U and L share time 2, so equal times are allowed; only a step back in time is refused, as
    // "R@2,L@1" in the BadRoute cases shows.
    const auto route = ParseRoute("R@0,D@1.5,U@2,L@2,T@3");
    ASSERT_EQ(route.size(), 5u);
    EXPECT_TRUE(route[4].trick);
    // A trick step carries no direction, so code that walks a route must look at the trick flag
    // too.
    EXPECT_EQ(route[4].direction, Direction::None);
    EXPECT_FALSE(route[3].trick);
    EXPECT_EQ(route[0].direction, Direction::Right);
    EXPECT_EQ(route[1].direction, Direction::Down);
    EXPECT_FLOAT_EQ(route[1].time, 1.5f);
    EXPECT_EQ(route[3].direction, Direction::Left);
    // Empty text is a valid route with no steps, not an error.
    EXPECT_TRUE(ParseRoute("").empty());
}

class BadRoute : public ::testing::TestWithParam<const char*> {};

TEST_P(BadRoute, IsRefused) {
    EXPECT_THROW(ParseRoute(GetParam()), std::invalid_argument);
}

// The cases cover an unknown letter, a missing @ or time, text that is no number, a negative time,
// times out of order, a doubled letter and a trailing comma. "nan" stands apart: number parsers
// accept it and it compares false with everything, so a plain "less than 0" test lets it through.
INSTANTIATE_TEST_SUITE_P(LevelRunTest, BadRoute,
                         ::testing::Values("X@1", "R", "R@", "R@abc", "R@-1", "R@2,L@1", "RR@1", "R@1,",
                                           "R@nan"));

TEST(LevelRunTest, ArgumentsAreReadOrRefused) {
    std::string error;
    // The "-4" shows that a value may start with a dash without being taken for an option.
    const auto options = ParseArguments({"Levels/Level_3", "--seed", "-4", "--route", "R@0", "--autopilot",
                                         "--max-seconds", "12.5", "--trick-items", "2"},
                                        error);
    ASSERT_TRUE(options.has_value()) << error;
    EXPECT_EQ(options->level, "Levels/Level_3");
    EXPECT_EQ(options->seed, -4);
    EXPECT_EQ(options->route.size(), 1u);
    EXPECT_TRUE(options->autopilot);
    EXPECT_FLOAT_EQ(options->maxSeconds, 12.5f);
    EXPECT_EQ(options->trickItems, 2);
    // An empty list lacks the level, and "b" is a second one. ParseRoute throws on a bad route,
    // but here "Q@1" must come back as an empty result with a message.
    for (const std::vector<std::string>& bad : {std::vector<std::string>{},
                                                {"a", "--seed", "x"},
                                                {"a", "--seed"},
                                                {"a", "--max-seconds", "0"},
                                                {"a", "b"},
                                                {"a", "--route", "Q@1"},
                                                {"a", "--trick-items", "-1"},
                                                {"a", "--fast"}}) {
        // The string is shared by all cases; without clearing it, an earlier message would satisfy
        // the check below.
        error.clear();
        EXPECT_FALSE(ParseArguments(bad, error).has_value());
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
