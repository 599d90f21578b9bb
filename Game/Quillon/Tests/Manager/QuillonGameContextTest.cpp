/*
 * Checks how level data becomes playing state: preparing a context picks the seed, measures the
 * cells, builds a grid moved to the origin, loads the stored win rule and refuses levels that
 * cannot be played. Those tests go through a scene built on level data, and some prepare twice to
 * show what is reset and what stays. Fill target, rules and restrictions are tested on a bare
 * context, as they need no level. The last test covers the step before, reading a level from JSON
 * text and writing it back.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "Core/Json/Json.h"
#include "Engine/Log/LogCapture.h"
#include "Game/Interface/Quillon/IBoardInteractionRestriction.h"
#include "Game/Interface/Quillon/IHandSlotRestriction.h"
#include "Game/Interface/Quillon/ITrickUseRestriction.h"
#include "Game/Levels/LevelConfig.h"
#include "Game/Quillon/Data/InvalidLevelException.h"
#include "Game/Quillon/Data/LevelData.h"
#include "Game/Quillon/Data/QuillonJsonTypes.h"
#include "Game/Quillon/Mechanics/AdPlaceLock/AdPlaceLockMechanicData.h"
#include "Game/Quillon/Model/EarlyWinFullFillRule.h"
#include "Game/Quillon/Model/EarlyWinRule.h"
#include "Game/Quillon/Model/HandRestriction.h"
#include "Game/Quillon/Model/WaitStartGameRestriction.h"
#include "Game/Quillon/Tests/LevelFixtures.h"

using namespace Game::Quillon;
using LevelConfig = Game::Levels::LevelConfigOf<Game::Quillon::LevelData>;
using namespace Game::Quillon::Testing;
using namespace Game::Interface::Quillon;
using namespace Game::Interface::GameFlow;
using namespace Game::Interface::Levels;
using Engine::Scene::Vec2Int;

namespace {

// Eight numbers in a row make a chance match between two seeds very unlikely. Drawing moves the
// generator on, so the same numbers come again only after a new Prepare.
std::vector<std::uint32_t> Draw(Engine::Random::IRandom& random) {
    std::vector<std::uint32_t> drawn;
    for (int i = 0; i < 8; ++i) drawn.push_back(random.NextUInt());
    return drawn;
}

}  // namespace

// A trick of no handler that any restriction knows.
class AnyTrick final : public TrickConfigData {
public:
    const std::type_info& HandlerType() const override { return typeid(AnyTrick); }
    std::string AnalyticSourceName() const override { return "trick_any"; }
};

TEST(QuillonGameContextTest, SeedPresetRepeatsTheSeedAndTheSequence) {
    SeedPresetGuard guard;
    QuillonGameContext::SeedPreset = 42;
    LevelScene scene(RectangleLevel(0, 0, 2, 2));
    // Must exist before the first Prepare, because the count of 2 below includes that call's line.
    Engine::Log::LogCapture log;

    scene.context->Prepare();
    const auto first = Draw(scene.context->Random());
    scene.context->Prepare(7);  // the preset wins over a given seed
    const auto second = Draw(scene.context->Random());

    // Two lines with 42 mean that the 7 handed to the second call was not used as the seed.
    EXPECT_EQ(log.Count("Game seed is 42"), 2);
    EXPECT_EQ(scene.context->Seed(), 42);
    EXPECT_EQ(first, second);

    // Without a preset the argument decides, and a negative seed is as good as a positive one.
    QuillonGameContext::SeedPreset.reset();
    scene.context->Prepare(-5);
    EXPECT_EQ(scene.context->Seed(), -5);
    EXPECT_TRUE(log.Contains("Game seed is -5"));
    EXPECT_NE(Draw(scene.context->Random()), first);
}

TEST(QuillonGameContextTest, PrepareBoundsTheStoredCellsAndShiftsThemToTheOrigin) {
    // Both corners belong to the level: x from 3 to 7 gives 5 columns and y from -2 to 1 gives 4
    // rows.
    auto level = RectangleLevel(3, -2, 7, 1);
    // A hole at (4, -2) stays a hole after the shift.
    std::erase_if(level->Cells, [](const CellData& cell) { return cell.Position == Vec2Int{4, -2}; });
    LevelScene scene(level);
    scene.context->Prepare();

    // Time starts below zero, so nearly a second has to be added before it turns positive.
    EXPECT_FLOAT_EQ(scene.context->TimePassed(), -0.99f);
    // The bounds keep the level's own coordinates, while the grid counts from zero: the stored (3,
    // -2) becomes (0, 0), the hole becomes (1, 0) and the far corner (7, 1) becomes (4, 3).
    EXPECT_EQ(scene.context->GetBoardBounds().Position, (Engine::Scene::Vec3Int{3, -2, 0}));
    EXPECT_EQ(scene.context->GetBoardBounds().Size, (Engine::Scene::Vec3Int{5, 4, 0}));
    EXPECT_EQ(scene.context->BoardSize(), (Vec2Int{5, 4}));
    const auto& grid = scene.context->Grid();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->Width(), 5);
    EXPECT_EQ(grid->Height(), 4);
    ASSERT_NE(grid->Item({0, 0}), nullptr);
    EXPECT_EQ(grid->Item({0, 0})->Position(), (Vec2Int{0, 0}));
    EXPECT_EQ(grid->Item({1, 0}), nullptr);
    EXPECT_NE(grid->Item({4, 3}), nullptr);

    // Data without cells has no first cell to measure from and must give the default bounds.
    EXPECT_EQ(LevelData().GridBounds(), BoardBounds{});
}

// The fraction is what goes in and must be kept as it is; only the target derived from it is
// rounded.
struct FillCase {
    float fraction;
    float target;
};

class FillPercentTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillPercentTest, TargetIndexIsRoundedToThreeDecimalsHalvesToEven) {
    QuillonGameContext context;
    context.SetFillPercent(GetParam().fraction);
    EXPECT_FLOAT_EQ(context.CurrentFillPercent(), GetParam().fraction);
    EXPECT_FLOAT_EQ(context.Stats.TargetIndex, GetParam().target);
}

INSTANTIATE_TEST_SUITE_P(Fractions, FillPercentTest,
                         ::testing::Values(FillCase{2.f / 3.f, 0.667f}, FillCase{0.0625f, 0.062f},
                                           FillCase{0.1875f, 0.188f}, FillCase{1.f, 1.f},
                                           FillCase{0.f, 0.f}));

TEST(QuillonGameContextTest, RulesAreAddedOncePerObjectAndPerKindThroughTheTypedForm) {
    QuillonGameContext context;
    context.AddRule<EarlyWinRule>();
    context.AddRule<EarlyWinRule>();
    EXPECT_EQ(context.CustomRules().size(), 1u);
    // A rule is found through an interface it implements as well, so callers need not know the
    // concrete class.
    EXPECT_TRUE(context.HasRule<IEarlyWinRule>());
    EXPECT_FALSE(context.HasRule<EarlyWinFullFillRule>());

    auto rule = std::make_shared<EarlyWinFullFillRule>();
    context.AddRule(rule);
    context.AddRule(rule);
    context.AddRule(std::make_shared<EarlyWinFullFillRule>());
    // Three are held: the EarlyWinRule, the shared rule counted once although added twice, and the
    // second object of the same class, because this form compares objects and not kinds.
    EXPECT_EQ(context.CustomRules().size(), 3u);
}

TEST(QuillonGameContextTest, RestrictionsAnswerByKindAndCheck) {
    QuillonGameContext context;
    auto wait = std::make_shared<WaitStartGameRestriction>();
    auto hand = std::make_shared<HandRestriction>(2);
    context.AddRestriction(hand);
    // The hand restriction is already held here, but it is of another kind and so does not answer
    // for the board.
    EXPECT_FALSE(context.IsRestricted<IBoardInteractionRestriction>());
    context.AddRestriction(wait);
    EXPECT_TRUE(context.IsRestricted<IBoardInteractionRestriction>());
    // The check passed in is put to restrictions of the asked kind. While the wait is held, even a
    // trick of an unfamiliar type is refused.
    EXPECT_TRUE(context.IsRestricted<ITrickUseRestriction>(
        [](const ITrickUseRestriction& r) { return r.IsRestricted(AnyTrick()); }));
    EXPECT_TRUE(context.IsRestricted<IHandSlotRestriction>(
        [](const IHandSlotRestriction& r) { return r.IsRestricted(2); }));
    EXPECT_FALSE(context.IsRestricted<IHandSlotRestriction>(
        [](const IHandSlotRestriction& r) { return r.IsRestricted(1); }));
    // A slot of -1 works as a wildcard, shown here with slots 1 and 5, while the 2 above blocks
    // its own slot and leaves 1 free.
    EXPECT_TRUE(HandRestriction(-1).IsRestricted(1));
    EXPECT_TRUE(HandRestriction(-1).IsRestricted(5));

    // Held twice, removed once: still held.
    context.AddRestriction(wait);
    // A removal takes out one entry, not all entries of that object, so code that adds a
    // restriction has to remove it as many times as it added it.
    context.RemoveRestriction(wait);
    EXPECT_TRUE(context.IsRestricted<IBoardInteractionRestriction>());
    context.RemoveRestriction(wait);
    EXPECT_FALSE(context.IsRestricted<IBoardInteractionRestriction>());
    EXPECT_TRUE(context.IsRestricted<IHandSlotRestriction>());
}

TEST(QuillonGameContextTest, PrepareAgainEmptiesRulesKeepsRestrictionsAndAddsTheStoredRule) {
    auto level = RectangleLevel(0, 0, 1, 1);
    auto stored = std::make_shared<EarlyWinRule>();
    level->CustomWinRule = stored;
    LevelScene scene(level);
    scene.context->Prepare();
    ASSERT_EQ(scene.context->CustomRules().size(), 1u);
    // Shared pointers compare by address, so this asks for the very object stored in the level and
    // not an equal copy.
    EXPECT_EQ(scene.context->CustomRules()[0], stored);

    scene.context->AddRule<EarlyWinFullFillRule>();
    auto wait = std::make_shared<WaitStartGameRestriction>();
    scene.context->AddRestriction(wait);
    scene.context->AddTimePassed(3.f);
    // The second Prepare drops the rule added by hand and the 3 seconds, but not the wait. Whoever
    // added a restriction still has to remove it afterwards.
    scene.context->Prepare();

    ASSERT_EQ(scene.context->CustomRules().size(), 1u);
    EXPECT_EQ(scene.context->CustomRules()[0], stored);
    EXPECT_EQ(scene.context->Restrictions().size(), 1u);
    EXPECT_FLOAT_EQ(scene.context->TimePassed(), -0.99f);
}

TEST(QuillonGameContextTest, AdPlaceLockIsSeenAmongTheStoredMechanics) {
    auto level = RectangleLevel(0, 0, 1, 1);
    LevelScene scene(level);
    EXPECT_FALSE(scene.context->HaveAdPlaceLock());
    auto lock = std::make_shared<AdPlaceLockMechanicData>();
    lock->Position = {1, 1};
    // Added after the scene was built and without a Prepare, so the answer must come from the
    // level data and not from the grid.
    level->Mechanics.push_back(lock);
    EXPECT_TRUE(scene.context->HaveAdPlaceLock());
    EXPECT_EQ(QuillonGameContext::DoorsPositions()[1], (Vec2Int{4, 10}));
}

// Level data is outside input: what cannot be played is refused at Prepare with the level
// named, instead of failing somewhere in the board.
TEST(QuillonGameContextTest, UnplayableLevelsAreRefusedNamingTheLevel) {
    {
        // With no level there is no level name to report, so the message falls back on the group
        // and the id.
        LevelScene scene(nullptr, "", "bonus", 12);
        try {
            scene.context->Prepare();
            FAIL() << "a missing level was prepared";
        } catch (const InvalidLevelException& error) {
            EXPECT_STREQ(error.what(), "No level to play for group 'bonus' and level id 12");
        }
    }
    {
        // Columns 0 to 64 are 65, one more than allowed, while the 4 rows would pass.
        LevelScene scene(RectangleLevel(0, 0, 64, 3), "Level_Big");
        EXPECT_THROW(
            {
                try {
                    scene.context->Prepare();
                } catch (const InvalidLevelException& error) {
                    EXPECT_STREQ(error.what(),
                                 "Level 'Level_Big' is 65x4 cells, larger than the maximum 64x64");
                    // Thrown on so that EXPECT_THROW sees it too; without a throw from Prepare the
                    // test would otherwise pass unnoticed.
                    throw;
                }
            },
            InvalidLevelException);
    }
    {
        // Far-apart cells: the span does not fit an int and must not wrap round.
        auto level = std::make_shared<LevelData>();
        // These two cells span 4294967296 columns. Holding the size at the largest int keeps it
        // positive and far above 64, where a wrapped value could look small.
        level->Cells = {{{std::numeric_limits<int>::min(), 0}}, {{std::numeric_limits<int>::max(), 0}}};
        EXPECT_EQ(level->GridBounds().Size.x, std::numeric_limits<int>::max());
        LevelScene scene(level, "Level_Far");
        EXPECT_THROW(scene.context->Prepare(), InvalidLevelException);
    }
    for (Vec2Int far :
         {Vec2Int{std::numeric_limits<int>::min(), 0}, Vec2Int{0, std::numeric_limits<int>::min()},
          Vec2Int{std::numeric_limits<int>::max(), 3}}) {
        // One cell far out: the shift to the origin must not overflow.
        auto level = std::make_shared<LevelData>();
        // A lone cell is a 1x1 level, so the size limit cannot catch it and the refusal has to
        // come from the position. Moving the smallest int to zero would need its negation, which
        // does not fit an int.
        level->Cells = {{far}};
        LevelScene scene(level, "Level_Edge");
        EXPECT_THROW(scene.context->Prepare(), InvalidLevelException) << far.x << ", " << far.y;
    }
    {
        // The counterpart to the cases above: a 2x2 level about a million cells from the origin is
        // still playable, and its last cell lands on (1, 1).
        auto level = RectangleLevel(-1000000, 999999, -999999, 1000000);
        LevelScene scene(level, "Level_Wide");
        scene.context->Prepare();
        EXPECT_NE(scene.context->Grid()->Item({1, 1}), nullptr);
    }
    {
        auto level = RectangleLevel(0, 0, 2, 2);
        auto lock = std::make_shared<AdPlaceLockMechanicData>();
        lock->Position = {5, 1};
        level->Mechanics.push_back(lock);
        LevelScene scene(level, "Level_Off");
        QuillonJsonTypes::Register();
        try {
            scene.context->Prepare();
            FAIL() << "a mechanic off the board was prepared";
        } catch (const InvalidLevelException& error) {
            EXPECT_STREQ(error.what(),
                         "Level 'Level_Off': AdPlaceLockMechanicData at (5, 1) is off the board");
        }
        // A refused level leaves no grid behind, so nobody can go on with a half-built board.
        EXPECT_EQ(scene.context->Grid(), nullptr);
    }
}

TEST(QuillonGameContextTest, LevelTextsCreateOnlyRegisteredClasses) {
    // Must come before the text is read, since a type name can be turned into an object only once
    // it is registered.
    QuillonJsonTypes::Register();
    // Of the three mechanics the second names an unregistered class and the third has no type at
    // all. Both are dropped without failing the rest of the level.
    const char* text = R"({"Version": 3, "Data": {"__type": "LevelData",
        "Cells": [{"Position": "0;0"}, {"Position": "1;0"}],
        "Mechanics": [{"__type": "AdPlaceLockMechanicData", "Position": "1;0"},
                      {"__type": "Core.Cache.FileEntry", "Key": "x"}, {"Position": "0;0"}],
        "ExternalMechanics": [{"__type": "CoinSpawnerData"}],
        "EarlyWinRule": {"__type": "EarlyWinRule"}}})";
    auto config = Core::Json::Json::Deserialize<LevelConfig>(text);
    ASSERT_NE(config.DataAs<LevelData>(), nullptr);
    EXPECT_EQ(config.Version, 3);
    EXPECT_EQ(config.DataAs<LevelData>()->Cells.size(), 2u);
    ASSERT_EQ(config.DataAs<LevelData>()->Mechanics.size(), 1u);
    EXPECT_NE(std::dynamic_pointer_cast<AdPlaceLockMechanicData>(config.DataAs<LevelData>()->Mechanics[0]),
              nullptr);
    EXPECT_TRUE(config.DataAs<LevelData>()->ExternalMechanics.empty());
    // The text calls this field "EarlyWinRule" while the member is CustomWinRule. Having a rule
    // does not switch on the separate IsEarlyWin flag.
    EXPECT_NE(std::dynamic_pointer_cast<EarlyWinRule>(config.DataAs<LevelData>()->CustomWinRule), nullptr);
    EXPECT_FALSE(config.DataAs<LevelData>()->IsEarlyWin);
    // Fields missing from the text are written with their defaults, such as a LevelTime of 30 and
    // a Size of "1;1", and the dropped entries do not return. The comparison is on the whole
    // string, so the order of the keys counts too.
    EXPECT_EQ(
        Core::Json::Json::Serialize(config),
        R"({"Version":3,"Data":{"__type":"LevelData","Cells":[{"Position":"0;0"},{"Position":"1;0"}],"Mechanics":[{"__type":"AdPlaceLockMechanicData","Position":"1;0","Size":"1;1"}],"ExternalMechanics":[],"Goals":{"goals":[]},"LevelTime":30,"BackgroundType":0,"SpawnBotLockTimeBeforeEnd":2,"IsEarlyWin":false,"EarlyWinRule":{"__type":"EarlyWinRule"}}})");
}
