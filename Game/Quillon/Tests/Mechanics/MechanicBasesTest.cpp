/*
 * Pins down the ground rules the board mechanics share: the bit values of their flag sets, how a
 * mask is matched, who owns whom between a spawner and its content, and how a moving mechanic gets
 * from cell to cell. The movement tests drive a TestMover by hand: its direction, speed and next
 * cell decide whether AdvanceMove adds progress, waits or reports the step complete, while
 * SetMoveProgress notifies the listeners. The last test follows the path of a stored level, from
 * JSON through data objects to live mechanics, and checks the flags that come out.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/Json/Json.h"
#include "Game/Levels/LevelConfig.h"
#include "Game/Quillon/Data/LevelData.h"
#include "Game/Quillon/Data/QuillonJsonTypes.h"
#include "Game/Quillon/Mechanics/Catwalk/CatwalkMechanic.h"
#include "Game/Quillon/Mechanics/Cherry/CherrySpawner.h"
#include "Game/Quillon/Mechanics/MechanicProperties.h"
#include "Game/Quillon/Mechanics/Teleport/TeleportMechanic.h"
#include "Game/Quillon/Tests/TestMechanics.h"

using namespace Game::Quillon;
using namespace Game::Quillon::Testing;
using Engine::Scene::Vec2Int;
using LevelConfig = Game::Levels::LevelConfigOf<Game::Quillon::LevelData>;
using Game::Interface::Quillon::CellMechanicProperty;
using Game::Interface::Quillon::Direction;

// One row of the flag table. The name labels a failure and also becomes part of the test's name,
// so it has to be unique and free of spaces and punctuation.
struct FlagCase {
    const char* name;
    CellMechanicProperty flags;
    // Written as a plain number rather than built from the flags, so that renumbering a flag fails
    // the test instead of moving the expectation along with it.
    std::uint32_t value;
};

class MechanicFlagTable : public ::testing::TestWithParam<FlagCase> {};

TEST_P(MechanicFlagTable, HasItsStoredValue) {
    EXPECT_EQ(ToBits(GetParam().flags), GetParam().value) << GetParam().name;
    // Every set answers None, since None asks for no flag at all.
    EXPECT_TRUE(FlagMechanic(GetParam().flags).HasProperty(CellMechanicProperty::None));
}

// The values are sums of bits, so related sets can be checked against each other. TankBot is Bot
// plus 8192 (135682 + 8192 = 143874), BotSpawner is Spawner plus 131072 (4355 + 131072 = 135427),
// and PreSpawner is BotSpawner less 256 (135171). Decoration is Catwalk without the bit 2: 389
// against 391.
INSTANTIATE_TEST_SUITE_P(Mechanics, MechanicFlagTable,
                         ::testing::Values(FlagCase{"Base", MechanicProperties::Base, 0},
                                           FlagCase{"CherrySpawner", MechanicProperties::CherrySpawner, 0},
                                           FlagCase{"Catwalk", MechanicProperties::Catwalk, 391},
                                           FlagCase{"Decoration", MechanicProperties::Decoration, 389},
                                           FlagCase{"Pickup", MechanicProperties::Pickup, 3},
                                           FlagCase{"Player", MechanicProperties::Player, 1026},
                                           FlagCase{"Bot", MechanicProperties::Bot, 135682},
                                           FlagCase{"TankBot", MechanicProperties::TankBot, 143874},
                                           FlagCase{"TankTrace", MechanicProperties::TankTrace, 8194},
                                           FlagCase{"Spawner", MechanicProperties::Spawner, 4355},
                                           FlagCase{"BotSpawner", MechanicProperties::BotSpawner, 135427},
                                           FlagCase{"PreSpawner", MechanicProperties::PreSpawner, 135171},
                                           FlagCase{"Paint", MechanicProperties::Paint, 65538},
                                           FlagCase{"PaintActivatingBoosters",
                                                    MechanicProperties::PaintActivatingBoosters, 98306}),
                         [](const auto& info) { return std::string(info.param.name); });

// Player's 1026 is 1024 + 2 and holds the whole mask. Bot's 135682 has the 2 but not the 1024, so
// the answer is false. An empty mask is held even by a set of 0.
TEST(MechanicBasesTest, HasPropertyAsksForEveryFlagOfTheMask) {
    const auto walkablePlayer = CellMechanicProperty::Walkable | CellMechanicProperty::Player;
    EXPECT_TRUE(FlagMechanic(MechanicProperties::Player).HasProperty(walkablePlayer));
    EXPECT_FALSE(FlagMechanic(MechanicProperties::Bot).HasProperty(walkablePlayer));
    EXPECT_TRUE(FlagMechanic(MechanicProperties::CherrySpawner).HasProperty(CellMechanicProperty::None));

    // The classes have to report the same numbers as the table: 391 is its Catwalk row and 3 its
    // Pickup row.
    CatwalkMechanic catwalk;
    EXPECT_EQ(ToBits(catwalk.Properties()), 391u);
    EXPECT_EQ(ToBits(TeleportMechanic().Properties()), 3u);
    EXPECT_EQ(catwalk.ToString(), "[CatwalkMechanic]");
    EXPECT_EQ(TestMover(20.f, Direction::None).ToString(), "[TestMover]");
}

TEST(MechanicBasesTest, TheSpawnerReferenceDoesNotKeepTheSpawnerAlive) {
    // The least a spawner can be: it stores the content it is given and hands it back, and its
    // ticks do nothing.
    struct Spawner : BaseCellMechanic, Game::Interface::Quillon::ISpawnerMechanic {
        std::shared_ptr<ICellMechanic> ContentInstance() const override { return content; }
        void Setup(float, float, bool, int) override {}
        Game::Interface::Quillon::SpawnerTickResult Tick(float) override { return {}; }
        std::shared_ptr<ICellMechanic> CreateContent() override { return content; }
        void Reset() override { content.reset(); }
        void BindInstance(const std::shared_ptr<ICellMechanic>& c) override { content = c; }
        // A strong pointer, so the spawner keeps its content alive. The way back from the content
        // must therefore not own the spawner, or neither would ever be freed.
        std::shared_ptr<ICellMechanic> content;
    };
    auto spawner = std::make_shared<Spawner>();
    auto content = WalkableItem();
    spawner->BindInstance(content);
    content->SetSpawner(spawner);
    EXPECT_EQ(content->Spawner(), spawner);
    std::weak_ptr<Spawner> watch = spawner;
    // Drops the last strong pointer while the content is still held by the test. The content then
    // answers null for its spawner instead of a dangling pointer.
    spawner.reset();
    EXPECT_TRUE(watch.expired());  // no cycle through the content
    EXPECT_EQ(content->Spawner(), nullptr);
}

// Both calls notify, the capped one too. Values above 1 are cut to 1, while a negative value is
// stored as given.
TEST(MovingMechanicTest, MoveProgressIsCappedAtOneWithNoLowerBound) {
    TestMover mover(20.f, Direction::Right);
    int updates = 0;
    mover.OnMoveUpdated().Add([&](Game::Interface::Quillon::IMovingMechanic& m) {
        ++updates;
        // The cast yields the address of the mover's interface part, which may differ from the
        // address of the whole object. Equality shows that listeners get the mover itself and not
        // a copy.
        EXPECT_EQ(&m, static_cast<Game::Interface::Quillon::IMovingMechanic*>(&mover));
    });
    mover.SetMoveProgress(1.7f);
    EXPECT_EQ(mover.MoveProgress(), 1.f);
    mover.SetMoveProgress(-0.2f);
    EXPECT_EQ(mover.MoveProgress(), -0.2f);
    EXPECT_EQ(updates, 2);
    // Progress alone changes no cell: even at 1 the position stays until a step end is handled.
    EXPECT_EQ(mover.Position(), (Vec2Int{0, 0}));
    EXPECT_EQ(mover.NextPosition(), (Vec2Int{0, 0}));
}

// Speed is the time of one step in hundredths of a second, so a larger number is slower: 20 means
// 0.2 s, which is 12 ticks of 1/60 s.
struct StepCase {
    float speed;
    int ticksPerSecond;
    int expectedTicks;  // ticks until AdvanceMove reports the step complete
};

class MovingMechanicStep : public ::testing::TestWithParam<StepCase> {};

// The step completes on the tick after the one whose progress reached 1; with a 32-bit
// progress twelve ticks of 1/12 fall just short of 1, so speed 20 at 60 ticks takes 14.
TEST_P(MovingMechanicStep, CompletesOnTheTickAfterReachingOne) {
    TestMover mover(GetParam().speed, Direction::Right);
    // A next cell different from the position is what makes this a step. Without it AdvanceMove
    // would return true on the first tick.
    mover.SetNextPosition({1, 0});
    const float delta = 1.f / static_cast<float>(GetParam().ticksPerSecond);
    int ticks = 0;
    bool done = false;
    float before = 0.f;
    // The limit ends the loop if a step never completes; ticks is then 1000 and the expectation
    // below fails.
    while (!done && ticks < 1000) {
        // Read before the call, so that after the loop it holds the progress the completing tick
        // started from.
        before = mover.MoveProgress();
        done = mover.AdvanceMove(delta);
        ++ticks;
    }
    EXPECT_EQ(ticks, GetParam().expectedTicks);
    EXPECT_EQ(before, 1.f);  // the completing tick found the progress at its cap
    EXPECT_EQ(mover.MoveProgress(), 1.f);
}

// Speed 10 at 10 ticks a second takes 0.1 s, so the first tick reaches 1 and the second completes.
// Speed 25 adds 0.4 a tick: 0.4, 0.8, then 1.2 capped to 1 on the third, complete on the fourth.
INSTANTIATE_TEST_SUITE_P(Speeds, MovingMechanicStep,
                         ::testing::Values(StepCase{20.f, 60, 14}, StepCase{10.f, 10, 2},
                                           StepCase{25.f, 10, 4}));

TEST(MovingMechanicTest, AStepNeedsADirectionASpeedAndACellToGoTo) {
    TestMover still(20.f, Direction::None);
    still.SetNextPosition({1, 0});
    EXPECT_FALSE(still.AdvanceMove(1.f));
    EXPECT_EQ(still.MoveProgress(), 0.f);

    // A speed of 0 means no movement, not an instant step: even a delta of 10 s leaves the
    // progress at 0.
    TestMover frozen(0.f, Direction::Up);
    frozen.SetNextPosition({0, 1});
    EXPECT_FALSE(frozen.AdvanceMove(10.f));
    EXPECT_EQ(frozen.MoveProgress(), 0.f);

    // Standing with a direction: the step end is handled at once, without progress.
    TestMover standing(20.f, Direction::Up);
    EXPECT_TRUE(standing.AdvanceMove(0.01f));
    EXPECT_EQ(standing.MoveProgress(), 0.f);
}

// The first listener destroys the mover in the middle of its own notification, so SetMoveProgress
// must not touch the object or its listener list once a listener has released it.
TEST(MovingMechanicTest, AListenerMayDropTheOnlyOwnerOfTheMechanic) {
    auto holder = std::make_shared<TestMover>(20.f, Direction::Right);
    std::weak_ptr<TestMover> watch = holder;
    // Owns nothing, so the holder stays the sole owner. It dangles after the SetMoveProgress call
    // below and must not be used again.
    TestMover* raw = holder.get();
    int calls = 0;
    holder->OnMoveUpdated().Add([&](Game::Interface::Quillon::IMovingMechanic&) {
        ++calls;
        holder.reset();
    });
    holder->OnMoveUpdated().Add([&](Game::Interface::Quillon::IMovingMechanic&) { ++calls; });
    raw->SetMoveProgress(0.5f);
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(calls, 1);  // the second listener went with the mechanic
}

// The level start makes every stored entry's mechanic through the data base classes alone.
TEST(MechanicDataTest, EveryStoredKindMakesItsMechanicThroughTheBase) {
    // Has to come before Deserialize, which must find a data class for each "__type" name.
    QuillonJsonTypes::Register();
    // Type names with the flag bits expected of the mechanic they make. The order matters, because
    // entry i is compared with the i-th mechanic read from the level.
    const std::vector<std::pair<std::string, std::uint32_t>> kinds = {{"PlayerControllerMechanicData", 1026u},
                                                                      {"CatwalkMechanicData", 391u},
                                                                      {"CherryMechanicData", 3u},
                                                                      {"CoinMechanicData", 3u},
                                                                      {"DecorationMechanicData", 389u},
                                                                      {"TeleportMechanicData", 3u},
                                                                      {"SpeedUpMechanicData", 3u},
                                                                      {"StopBlockersMechanicData", 3u},
                                                                      {"PaintBucketMechanicData", 3u},
                                                                      {"TankBotData", 143874u},
                                                                      {"SprinklerBotData", 135682u},
                                                                      {"MosquitoBotData", 135682u},
                                                                      {"CompetitorBotData", 135682u},
                                                                      {"HatchSpawnerData", 4355u},
                                                                      {"SprinklerSpawnerData", 4355u},
                                                                      {"MosquitoSpawnerData", 4355u},
                                                                      {"CompetitorSpawnerData", 4355u}};
    std::string mechanics;
    // Joins the entries with commas, none before the first. They all name the cell "0;0", and the
    // size check below shows that sharing a cell drops none of them.
    for (const auto& [type, flags] : kinds)
        mechanics +=
            std::string(mechanics.empty() ? "" : ",") + R"({"__type": ")" + type + R"(", "Position": "0;0"})";
    auto config = Core::Json::Json::Deserialize<LevelConfig>(
        R"({"Version": 3, "Data": {"Cells": [{"Position": "0;0"}], "Mechanics": [)" + mechanics +
        R"(], "ExternalMechanics": [{"__type": "CherrySpawnerData", "PreInstalled": 2}]}})");
    ASSERT_NE(config.Data(), nullptr);
    // Asserted rather than expected, since the loop indexes Mechanics by the length of kinds.
    ASSERT_EQ(config.Data()->Mechanics.size(), kinds.size());
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        auto mechanic = config.Data()->Mechanics[i]->ToCellMechanic();
        ASSERT_NE(mechanic, nullptr) << kinds[i].first;
        // ToCellMechanic returns a pointer to a more general type, and the flags are read through
        // BaseCellMechanic.
        auto* base = dynamic_cast<BaseCellMechanic*>(mechanic.get());
        ASSERT_NE(base, nullptr) << kinds[i].first;
        EXPECT_EQ(ToBits(base->Properties()), kinds[i].second) << kinds[i].first;
        // Each call makes a new mechanic.
        EXPECT_NE(config.Data()->Mechanics[i]->ToCellMechanic(), mechanic) << kinds[i].first;
    }
    ASSERT_EQ(config.Data()->ExternalMechanics.size(), 1u);
    // External mechanics sit in a list of their own and are made by ToExternalMechanic. The cast
    // gives null for any other class, which the assertion catches.
    auto spawner =
        std::dynamic_pointer_cast<CherrySpawner>(config.Data()->ExternalMechanics[0]->ToExternalMechanic());
    ASSERT_NE(spawner, nullptr);
    // The 2 comes from the JSON above, so the stored setting has passed through the data object
    // into the spawner.
    EXPECT_EQ(spawner->PreInstalled(), 2);
}
