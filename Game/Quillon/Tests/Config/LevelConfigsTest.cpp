/*
 * Checks the settings that are read from JSON: the level balance with its groups, the prices for
 * continuing, remote level lists, sounds and decoration icons. Most tests feed a short JSON text
 * to the config's reader and compare what comes back, including defaults for missing keys and the
 * exceptions for refused values. Two tests read the content files of the game itself and check
 * only broad rules, so that the numbers in them can be tuned. The helpers at the top look up
 * groups and entries and report a failed lookup as a test failure.
 */
#include <climits>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <type_traits>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemTypes.h"
#include "Core/Json/Json.h"
#include "Engine/Testing/TestPaths.h"
#include "Game/Interface/Levels/ILevelInfoProvider.h"
#include "Game/Quillon/Config/BalanceConfig.h"
#include "Game/Quillon/Config/GameContinueConfig.h"
#include "Game/Quillon/Config/QuillonMechanicConfig.h"
#include "Game/Quillon/Data/LevelsGroupRemoteData.h"
#include "Game/Quillon/View/Feedback/QuillonAudioNotificationConfig.h"
#include "Game/Quillon/View/Mechanics/DecorationRenderingConfig.h"
#include "Game/Quillon/View/Mechanics/RenderingConfigPack.h"

namespace {

using Game::Interface::Levels::Difficulty;
using Game::Interface::Levels::ILevelGroupInfo;
using Game::Interface::Levels::ILevelInfo;
using Game::Interface::Levels::ILevelInfoProvider;
using Game::Interface::Levels::LevelConfigReference;
using Game::Interface::Quillon::LevelEntry;
using Game::Quillon::BalanceConfig;
using Game::Quillon::GameContinueConfig;

// Uses EXPECT because the ASSERT macros need a function that returns void. A failed lookup is
// therefore reported here, but the caller still gets whatever pointer the lookup left.
std::shared_ptr<ILevelGroupInfo> Group(const BalanceConfig& config, const std::string& id) {
    std::shared_ptr<ILevelGroupInfo> group;
    EXPECT_TRUE(config.TryGetGroup(id, group)) << id;
    return group;
}

// The path is relative to the Content directory. A file that does not open is reported and yields
// an empty text.
std::string ReadContent(const std::string& path) {
    std::ifstream file(std::string(GAME_SOURCE_DIR) + "/Content/" + path);
    EXPECT_TRUE(file) << path;
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The returned reference points into the entry that the group keeps, so the caller has to hold the
// group while using it. The cast throws if the level is of another class.
const LevelEntry& EntryOf(const std::shared_ptr<ILevelGroupInfo>& group, int index) {
    std::shared_ptr<ILevelInfo> level;
    EXPECT_TRUE(group->TryGetLevel(index, level));
    return dynamic_cast<const LevelEntry&>(*level);
}

TEST(BalanceConfigTest, ReadsTheBalanceAndGroupsItsLevels) {
    // The base group takes all four entries, looped or not. The loop group takes only those with
    // Loop set, in the same order, so bb and dd become its levels 0 and 1.
    const auto config = BalanceConfig::FromJson(R"({
        "LevelToEnterMeta": 12, "LevelToLoopEnterMeta": 20, "LevelCycleToEnterMeta": 4,
        "LevelsServerUrl": "http://levels.local",
        "Entries": [{"Level": "aa", "Loop": false, "Difficulty": 0},
                    {"Level": "bb", "Loop": true, "Difficulty": 1},
                    {"Level": "cc", "Loop": false, "Difficulty": 2},
                    {"Level": "dd", "Loop": true, "Difficulty": 3}]})");
    EXPECT_EQ(config->LevelToEnterMeta(), 12);
    EXPECT_EQ(config->LevelToLoopEnterMeta(), 20);
    EXPECT_EQ(config->LevelCycleToEnterMeta(), 4);
    EXPECT_EQ(config->LevelsServerUrl(), "http://levels.local");

    const auto groups = config->GetGroups();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0]->GroupId(), "base");
    EXPECT_FALSE(groups[0]->Infinite());
    EXPECT_EQ(groups[0]->TotalLevels(), 4);
    EXPECT_EQ(groups[1]->GroupId(), "high_end_core_loop");
    EXPECT_TRUE(groups[1]->Infinite());
    ASSERT_EQ(groups[1]->TotalLevels(), 2);
    EXPECT_EQ(EntryOf(groups[1], 0).Level.Guid(), "bb");
    EXPECT_EQ(EntryOf(groups[1], 1).Level.Guid(), "dd");
    // Difficulty is stored as a number: cc with 2 reads as SuperHard and dd with 3 as Bonus.
    EXPECT_EQ(EntryOf(groups[0], 2).GetDifficulty(), Difficulty::SuperHard);
    EXPECT_EQ(EntryOf(groups[0], 3).GetDifficulty(), Difficulty::Bonus);
}

TEST(BalanceConfigTest, DefaultsAndAnEmptyListGiveEmptyGroups) {
    // Each key may be missing. Both groups exist even with no entries, so a lookup by id succeeds
    // and gives a group of zero levels.
    const auto config = BalanceConfig::FromJson("{}");
    EXPECT_EQ(config->LevelToEnterMeta(), 10);
    EXPECT_EQ(config->LevelToLoopEnterMeta(), 16);
    EXPECT_EQ(config->LevelCycleToEnterMeta(), 5);
    EXPECT_EQ(Group(*config, "base")->TotalLevels(), 0);
    EXPECT_EQ(Group(*config, "high_end_core_loop")->TotalLevels(), 0);

    // A single entry without the loop flag fills the base group and leaves the other empty.
    const BalanceConfig noLoop({LevelEntry(LevelConfigReference("aa"), false, Difficulty::Normal)});
    EXPECT_EQ(Group(noLoop, "base")->TotalLevels(), 1);
    EXPECT_EQ(Group(noLoop, "high_end_core_loop")->TotalLevels(), 0);
}

TEST(BalanceConfigTest, GroupsAreBuiltOnTheFirstReadAndKept) {
    BalanceConfig config({LevelEntry(LevelConfigReference("aa"), true, Difficulty::Normal)});
    // The first call fixes the groups. The entry added and the difficulty changed below reach the
    // config's own list but not the groups, which still have one level each.
    const auto first = config.GetGroups();
    config.Entries().emplace_back(LevelConfigReference("bb"), true, Difficulty::Hard);
    config.Entries().front().Difficulty = Difficulty::Bonus;

    const auto again = config.GetGroups();
    ASSERT_EQ(again.size(), 2u);
    // Compares pointers: the second read hands out the same group object, not an equal one built
    // anew.
    EXPECT_EQ(again[0], first[0]);
    EXPECT_EQ(again[0]->TotalLevels(), 1);
    EXPECT_EQ(again[1]->TotalLevels(), 1);
    // The groups hold their own copies of the entries.
    EXPECT_EQ(EntryOf(again[0], 0).GetDifficulty(), Difficulty::Normal);
}

TEST(BalanceConfigTest, FindsGroupsByTheirExactId) {
    const BalanceConfig config;
    // Starts from a group that was found, so the test can see that a failed lookup resets the
    // pointer to null instead of leaving the old one.
    std::shared_ptr<ILevelGroupInfo> group = Group(config, "base");
    EXPECT_FALSE(config.TryGetGroup("Base", group));
    EXPECT_EQ(group, nullptr);
    EXPECT_FALSE(config.TryGetGroup("HIGH_END_CORE_LOOP", group));
    EXPECT_FALSE(config.TryGetGroup("", group));
    EXPECT_FALSE(config.TryGetGroup("bonus", group));
}

TEST(BalanceConfigTest, RefusesANegativeCycleAndAnUnknownDifficulty) {
    // Zero is the lowest cycle accepted, and -1 is refused with an exception instead of being
    // clamped.
    EXPECT_THROW(BalanceConfig::FromJson(R"({"LevelCycleToEnterMeta": -1})"), std::invalid_argument);
    EXPECT_EQ(BalanceConfig::FromJson(R"({"LevelCycleToEnterMeta": 0})")->LevelCycleToEnterMeta(), 0);
    // The known difficulties run from 0 to 3, so 4 and -1 are the nearest values outside on either
    // side.
    EXPECT_THROW(BalanceConfig::FromJson(R"({"Entries": [{"Level": "aa", "Difficulty": 4}]})"),
                 std::invalid_argument);
    EXPECT_THROW(BalanceConfig::FromJson(R"({"Entries": [{"Level": "aa", "Difficulty": -1}]})"),
                 std::invalid_argument);
    // The root must be an object. The kind of exception is left open here, unlike above.
    EXPECT_ANY_THROW(BalanceConfig::FromJson("[1, 2]"));
}

TEST(BalanceConfigTest, TheShippedBalanceListsLevelsAndALoop) {
    const auto config = BalanceConfig::FromJson(ReadContent("Balance/BalanceConfig.json"));
    const auto base = Group(*config, "base");
    ASSERT_GT(base->TotalLevels(), 0);
    EXPECT_GT(Group(*config, "high_end_core_loop")->TotalLevels(), 0);
    // A level without a guid and one with an empty guid both fail, since value_or turns the
    // missing one into an empty text.
    for (int i = 0; i < base->TotalLevels(); ++i)
        EXPECT_FALSE(EntryOf(base, i).Level.Guid().value_or("").empty()) << i;
}

// One index into a group of three levels, and whether a level is expected there.
struct LevelIndexCase {
    int Index;
    bool Found;
};

class LevelsGroupIndexTest : public testing::TestWithParam<LevelIndexCase> {};

TEST_P(LevelsGroupIndexTest, GivesLevelsOnlyInsideTheGroup) {
    const BalanceConfig config({LevelEntry(LevelConfigReference("aa"), false, Difficulty::Normal),
                                LevelEntry(LevelConfigReference("bb"), false, Difficulty::Hard),
                                LevelEntry(LevelConfigReference("cc"), false, Difficulty::Normal)});
    const auto group = Group(config, "base");
    ASSERT_EQ(group->TotalLevels(), 3);
    // Begins as a real object, so that an index outside the group has to clear it to null and not
    // merely return false.
    std::shared_ptr<ILevelInfo> level = std::make_shared<LevelEntry>();
    EXPECT_EQ(group->TryGetLevel(GetParam().Index, level), GetParam().Found);
    EXPECT_EQ(level != nullptr, GetParam().Found);
    // The group object also serves as a level provider. Its GetLevel must give the same pointer as
    // TryGetLevel, which for an index outside the group means null and no exception.
    const auto provider = std::dynamic_pointer_cast<ILevelInfoProvider>(group);
    ASSERT_NE(provider, nullptr);
    EXPECT_EQ(provider->GetLevel(GetParam().Index), level);
}

// Indices 0 and 2 are the ends of the group, -1 and 3 lie just beyond them, and the extreme
// integers catch a bounds check that does arithmetic on the index and overflows.
INSTANTIATE_TEST_SUITE_P(Bounds, LevelsGroupIndexTest,
                         testing::Values(LevelIndexCase{-1, false}, LevelIndexCase{0, true},
                                         LevelIndexCase{2, true}, LevelIndexCase{3, false},
                                         LevelIndexCase{INT_MIN, false}, LevelIndexCase{INT_MAX, false}));

TEST(LevelsGroupRemoteDataTest, KeepsItsMemberNamesAsJsonKeys) {
    EXPECT_TRUE(Game::Quillon::LevelsGroupRemoteData().Entries.empty());
    // The loop flag is called IsLoop in this format but Loop in the balance file, so the two are
    // not interchangeable.
    const auto data = Core::Json::Json::Deserialize<Game::Quillon::LevelsGroupRemoteData>(
        R"({"Entries": [{"Level": "Level_7", "IsLoop": true, "Difficulty": 1}]})");
    ASSERT_EQ(data.Entries.size(), 1u);
    EXPECT_EQ(data.Entries[0].Level, "Level_7");
    EXPECT_TRUE(data.Entries[0].IsLoop);
    EXPECT_EQ(data.Entries[0].Difficulty, Difficulty::Hard);

    // Compares parsed values and not text, so spacing and the order of keys may change while names
    // and values may not.
    const auto written = nlohmann::json::parse(Core::Json::Json::Serialize(data));
    EXPECT_EQ(written, nlohmann::json::parse(
                           R"({"Entries": [{"Level": "Level_7", "IsLoop": true, "Difficulty": 1}]})"));
}

class GameContinueConfigTest : public testing::Test {
protected:
    // Runs once before the tests of this suite. The prices name their class in the __type key, and
    // the item types have to be registered for the reader to resolve it.
    static void SetUpTestSuite() { Core::Items::ItemTypes::Register(); }

    // Pastes its arguments into the JSON unchanged, so each must already be valid JSON: a whole
    // array for the prices and a number for the limit.
    static std::string Prices(const std::string& normal, const std::string& hard, const std::string& limit) {
        return R"({"ContinuePrice": )" + normal + R"(, "HardContinuePrice": )" + hard + R"(, "Limit": )" +
               limit + "}";
    }
    static std::string Coins(int amount) {
        return R"({"__type": "ConsumablePack", "Reference": "c01e5000000040000000000000000001", "Amount": )" +
               std::to_string(amount) + "}";
    }
    // Needs a pack that is not null, and throws if it is not a ConsumablePack.
    static int Amount(const Core::Interface::Items::PackPtr& pack) {
        return dynamic_cast<const Core::Items::ConsumablePack&>(*pack).Amount();
    }
};

TEST_F(GameContinueConfigTest, RepeatsTheLastPriceAndReadsTheHardListForHardOnly) {
    const auto config =
        GameContinueConfig::FromJson(Prices("[" + Coins(10) + "," + Coins(20) + "," + Coins(40) + "]",
                                            "[" + Coins(100) + "," + Coins(200) + "]", "3"));
    // Pairs of index and expected price for the list 10, 20, 40. Index 2 is the last real entry,
    // and index 5 gives 40 again because anything beyond the end repeats the last price.
    const std::pair<int, int> normal[] = {{0, 10}, {1, 20}, {2, 40}, {5, 40}};
    for (const auto& [index, price] : normal) {
        // SuperHard and Bonus read the normal list. Only Hard itself switches to the other one,
        // where index 7 repeats its last price of 200.
        for (const auto difficulty : {Difficulty::Normal, Difficulty::SuperHard, Difficulty::Bonus})
            EXPECT_EQ(Amount(config->GetContinuePrice(index, difficulty)), price) << index;
    }
    EXPECT_EQ(Amount(config->GetContinuePrice(0, Difficulty::Hard)), 100);
    EXPECT_EQ(Amount(config->GetContinuePrice(1, Difficulty::Hard)), 200);
    EXPECT_EQ(Amount(config->GetContinuePrice(7, Difficulty::Hard)), 200);
}

TEST_F(GameContinueConfigTest, ALimitOfZeroMeansNoLimit) {
    const std::string one = "[" + Coins(10) + "]";
    // Zero is turned into the largest int, so code that compares a count with the limit needs no
    // special case. A config built in code has a limit of 3.
    EXPECT_EQ(GameContinueConfig::FromJson(Prices(one, one, "0"))->Limit(), INT_MAX);
    EXPECT_EQ(GameContinueConfig::FromJson(Prices(one, one, "3"))->Limit(), 3);
    EXPECT_EQ(GameContinueConfig().Limit(), 3);
}

TEST_F(GameContinueConfigTest, RefusesAnEmptyPriceList) {
    const std::string one = "[" + Coins(10) + "]";
    // Each list is checked on its own, so one good list does not make up for an empty one. A
    // missing key is refused just like an empty list.
    EXPECT_THROW(GameContinueConfig::FromJson(Prices("[]", one, "3")), std::invalid_argument);
    EXPECT_THROW(GameContinueConfig::FromJson(Prices(one, "[]", "3")), std::invalid_argument);
    EXPECT_THROW(GameContinueConfig::FromJson(R"({"Limit": 3})"), std::invalid_argument);
    // Built in code without prices, it answers with no price rather than reading outside.
    EXPECT_EQ(GameContinueConfig().GetContinuePrice(0, Difficulty::Normal), nullptr);
}

TEST_F(GameContinueConfigTest, TheShippedPricesRise) {
    const auto config = GameContinueConfig::FromJson(ReadContent("Quillon/GameContinueConfig.json"));
    EXPECT_EQ(config->Limit(), 3);
    // Compares the first two prices of each list only; later ones are not covered by this test.
    for (const auto difficulty : {Difficulty::Normal, Difficulty::Hard})
        EXPECT_LT(Amount(config->GetContinuePrice(0, difficulty)),
                  Amount(config->GetContinuePrice(1, difficulty)));
}

TEST(QuillonAudioNotificationConfigTest, ReadsItsSoundsByKind) {
    using Game::Quillon::QuillonAudioNotification;
    const auto config = Core::Json::Json::Deserialize<Game::Quillon::QuillonAudioNotificationConfig>(
        R"({"Entries": [{"Type": 1, "Reference": "b7a10000000040000000000000000102"},
                        {"Type": 0, "Reference": "b7a10000000040000000000000000104"}],
            "HardCurrency": "9e350000000040000000000000000002"})");
    // The entries keep the order of the JSON and are not sorted by kind: type 1 comes first and
    // reads as CoinsSpent, then type 0 as PlayerMove.
    ASSERT_EQ(config.Entries().size(), 2u);
    EXPECT_EQ(config.Entries()[0].Type, QuillonAudioNotification::CoinsSpent);
    EXPECT_EQ(config.Entries()[0].Reference.Guid(), "b7a10000000040000000000000000102");
    EXPECT_EQ(config.Entries()[1].Type, QuillonAudioNotification::PlayerMove);
    EXPECT_EQ(config.HardCurrency().Guid(), "9e350000000040000000000000000002");
    // Checked while compiling: the file stops building if the mechanic config ever loses its last
    // pure virtual method.
    static_assert(std::is_abstract_v<Game::Quillon::QuillonMechanicConfig>);
}

TEST(DecorationRenderingConfigTest, GivesTheFirstIconOfAKind) {
    using Game::Quillon::DecorationType;
    const auto first = std::make_shared<Engine::Render::Sprite>();
    const auto second = std::make_shared<Engine::Render::Sprite>();
    // Two icons for the same kind: the lookup gives the first one in the list, and a kind that is
    // not listed gives null.
    const auto config = std::make_shared<Game::Quillon::DecorationRenderingConfig>(
        std::vector<Game::Quillon::DecorationViewConfig>{{DecorationType::Wall02, first},
                                                         {DecorationType::Wall02, second}});
    EXPECT_EQ(config->GetIcon(DecorationType::Wall02), first);
    EXPECT_EQ(config->GetIcon(DecorationType::HatchWall), nullptr);

    // The pack holds one config for the whole process, so it is set back to null at the end to
    // keep this one from reaching later tests.
    Game::Quillon::RenderingConfigPack::SetDecorationRenderingConfig(config);
    EXPECT_EQ(Game::Quillon::RenderingConfigPack::GetDecorationRenderingConfig(), config);
    Game::Quillon::RenderingConfigPack::SetDecorationRenderingConfig(nullptr);
}

}  // namespace
