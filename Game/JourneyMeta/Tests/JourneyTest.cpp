/*
 * Drives the home map through the fixture: a test sets the stored and the global level, enters the
 * home scene, raises a state change and, where a walk gets queued, starts it and steps the frame
 * loop by hand. The board is built on entering home from the levels, difficulties and config in
 * place at that moment, so those are set first. Levels count from zero in the code, while the
 * tests compare them as level plus one. The last test needs no map: it compares the config asset
 * with the default built in code.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "Core/Events/ContainerContext.h"
#include "Core/Json/Json.h"
#include "Engine/Assets/AssetSystem.h"
#include "Engine/Assets/Catalog.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Testing/TestPaths.h"
#include "Game/JourneyMeta/JourneyAdmin.h"
#include "Game/JourneyMeta/JourneyProgressActionPriority.h"
#include "Game/JourneyMeta/Tests/JourneyFixture.h"
#include "Game/JourneyMeta/View/HidedTrackView.h"
#include "Game/JourneyMeta/View/TrackView.h"

namespace {

using namespace JourneyTesting;
using Engine::Scene::Vec3;
using Game::JourneyMeta::View::CellView;
using Game::JourneyMeta::View::HidedTrackView;
using Game::JourneyMeta::View::TrackViewState;

// Converts each cell's zero-based level to the number a player would count, so level 3 is listed
// as 4. The order is that of the cells passed in, lowest first in these tests.
std::vector<int> Numbers(const std::vector<std::shared_ptr<CellView>>& cells) {
    std::vector<int> numbers;
    for (const auto& cell : cells) numbers.push_back(cell->Level() + 1);
    return numbers;
}

// Both ends are included: Range(4, 13) holds ten numbers. It is empty when from is greater than
// to.
std::vector<int> Range(int from, int to) {
    std::vector<int> numbers;
    for (int n = from; n <= to; ++n) numbers.push_back(n);
    return numbers;
}

using JourneyTest = JourneyFixture;

// With both levels at 3 nothing is pending, so GenerateBoard starts at level 3 and runs ten
// levels, 3 to 12, which Numbers lists as 4 to 13.
TEST_F(JourneyTest, BoardAtGlobalThreeBuildsTenCellsZigzaggingAboveTheLowest) {
    SetLevels(3, 3);
    EnterHome();
    const auto cells = Cells();
    ASSERT_EQ(Numbers(cells), Range(4, 13));
    EXPECT_EQ(cells[0]->GetTransform()->LocalPosition(), (Vec3{0.f, 0.f, -0.5f}));
    // The cells' parent is the field root, which also holds the tracks. The board uses the hided
    // template for index 0 alone, so the one found here belongs to the lowest cell.
    auto lowestTrack = cells[0]->GetGameObject()->Parent()->GetComponentInChildren<HidedTrackView>(true);
    ASSERT_TRUE(lowestTrack);
    EXPECT_EQ(lowestTrack->State(), TrackViewState::Active);
    // Starts at 1 because index 0 sits at x 0 without the offset. The side follows the level's
    // parity and the height follows the index, so the two are computed from different values.
    for (std::size_t index = 1; index < cells.size(); ++index) {
        const int level = cells[index]->Level();
        const Vec3 at = cells[index]->GetTransform()->LocalPosition();
        EXPECT_FLOAT_EQ(at.x, level % 2 == 0 ? -config->CellWidth : config->CellWidth) << "level " << level;
        EXPECT_FLOAT_EQ(at.y, config->CellHeight * static_cast<float>(index) + config->CellOffset);
        EXPECT_FLOAT_EQ(at.z, -0.5f);
    }
    // The token stands on the lowest cell, which glows as the active one; nothing walks.
    EXPECT_EQ(views->Board()->ActiveCellView(), cells[0]);
    EXPECT_TRUE(cells[0]->IsActive());
    EXPECT_EQ(cells[0]->AnimState(), "Glow");
    EXPECT_FALSE(views->CanAnimateProgress());
    EXPECT_EQ(views->Token()->GetTransform()->Parent(), views->Board()->Root());
    // Stored and global levels are equal, so the state change has no progress to queue.
    StateChanged();
    EXPECT_TRUE(queue->queued.empty());
}

TEST_F(JourneyTest, NewProfileShowsTheFirstCellAndQueuesNothing) {
    EnterHome();
    EXPECT_EQ(Numbers(Cells()).front(), 1);
    EXPECT_TRUE(Cells().front()->IsActive());
    StateChanged();
    EXPECT_TRUE(queue->queued.empty());
}

// Stored level, global level: the board starts one below the global level however far the
// player got, and one walk brings the global level's cell under the token.
class JourneyWalkTest : public JourneyFixture, public ::testing::WithParamInterface<std::tuple<int, int>> {};

// Follows one walk from start to end, checking the order as well as the result: store the level,
// hide the token, scroll, announce the arrival, show the token again.
TEST_P(JourneyWalkTest, StoresTheGlobalLevelThenWalksExactlyOneCell) {
    const auto [stored, global] = GetParam();
    SetLevels(stored, global);
    EnterHome();
    const auto cells = Cells();
    // The board has one extra cell below the global level. For stored 2 and global 7 the first
    // cell is level 6, not 2.
    ASSERT_EQ(cells.front()->Level(), global - 1);
    EXPECT_EQ(views->Board()->PreviousCellView(), cells[0]);
    EXPECT_EQ(views->Board()->ActiveCellView(), cells[1]);
    EXPECT_TRUE(cells[0]->IsActive()) << "the glow stands under the token";
    // Both world positions are read before the walk, because the scroll moves the field and so
    // every cell on it.
    const Vec3 tokenAt = views->Token()->GetTransform()->Position();
    const Vec3 underToken = cells[0]->GetTransform()->Position();

    StateChanged();
    ASSERT_EQ(queue->queued.size(), 1u);
    EXPECT_EQ(queue->queued[0].first, Game::JourneyMeta::JourneyProgressActionPriority::ChangeProgress);
    auto walk = StartQueued();
    EXPECT_EQ(Stored(), global) << "stored before anything moves";
    // GenerateBoard puts the field at y 1, so this value shows that the scroll has not begun
    // although the level is already stored.
    EXPECT_EQ(views->Board()->FieldRoot()->LocalPosition().y, 1.f);
    // The loop stops at the first frame with the token hidden. The arrival count is still 0 there,
    // which places the event after the hiding.
    EXPECT_TRUE(loop.StepUntil([&] { return !views->Token()->Shown(); }, 120));
    EXPECT_EQ(arrivals->count, 0);
    ASSERT_TRUE(loop.StepUntil([&] { return walk.IsCompleted(); }, 600));
    EXPECT_TRUE(walk.IsCompletedSuccessfully());

    EXPECT_EQ(arrivals->count, 1);
    // One walk lowers the field by exactly one CellHeight, whatever the gap between the stored and
    // the global level was.
    EXPECT_NEAR(views->Board()->FieldRoot()->LocalPosition().y, 1.f - config->CellHeight, 1e-4f);
    // The new cell must end where the old one stood. It started at CellHeight plus CellOffset on
    // the field, loses the offset during the scroll, and the field drops by CellHeight, which
    // leaves the old cell's height.
    const Vec3 arrived = cells[1]->GetTransform()->Position();
    EXPECT_NEAR(arrived.x, underToken.x, 1e-4f);
    EXPECT_NEAR(arrived.y, underToken.y, 1e-4f);
    EXPECT_EQ(cells[1]->Level(), global);
    EXPECT_EQ(cells[1]->AnimState(), "Activate");
    EXPECT_TRUE(cells[1]->IsActive());
    EXPECT_EQ(views->Token()->GetTransform()->Position(), tokenAt)
        << "the token stays while the cells scroll";
    // The token may still be hidden when the walk's task completes, so its return is waited for
    // separately.
    EXPECT_TRUE(loop.StepUntil([&] { return views->Token()->Shown(); }, 120));

    // The next visit has nothing left to show.
    EnterHome();
    StateChanged();
    EXPECT_TRUE(queue->queued.empty());
    EXPECT_EQ(views->Board()->ActiveCellView()->Level(), global);
}

// Pairs are stored level, then global level. The pair 2 and 7 covers a gap of five levels, which
// still has to give a single step.
INSTANTIATE_TEST_SUITE_P(Progress, JourneyWalkTest,
                         ::testing::Values(std::make_tuple(4, 5), std::make_tuple(2, 7),
                                           std::make_tuple(2, 3)));

// Global level 0 has no level below it to walk from. The stored 3 still differs from it, so an
// action is queued, but it ends at once and leaves the 3 alone; hence the second visit queues it
// again.
TEST_F(JourneyTest, PendingWalkAtTheFirstLevelBuildsNoPreviousCellAndNeverWrites) {
    SetLevels(3, 0);
    for (int visit = 0; visit < 2; ++visit) {
        EnterHome();
        EXPECT_EQ(Numbers(Cells()).front(), 1);
        EXPECT_FALSE(views->CanAnimateProgress());
        StateChanged();
        ASSERT_EQ(queue->queued.size(), 1u) << "queued again on every visit";
        auto walk = StartQueued();
        // Asserted without stepping the loop: the action has to finish synchronously when there is
        // nothing to animate.
        ASSERT_TRUE(walk.IsCompletedSuccessfully());
        EXPECT_EQ(Stored(), 3);
        EXPECT_EQ(arrivals->count, 0);
    }
}

// The level is stored before the animation, so a cancelled walk loses only its visuals: the next
// visit finds 5 stored and builds the board as already arrived.
TEST_F(JourneyTest, LeavingHomeDuringTheWalkStopsItAndTheNextVisitShowsTheNewCell) {
    SetLevels(4, 5);
    EnterHome();
    StateChanged();
    Engine::Tasks::CancellationTokenSource cancellation;
    auto walk = StartQueued(cancellation.Token());
    ASSERT_TRUE(loop.StepUntil([&] { return !views->Token()->Shown(); }, 120));
    // Hiding the token marks the walk as under way; three more frames put the cancellation inside
    // it rather than before it.
    loop.StepFrames(3);
    cancellation.Cancel();
    LeaveHome();
    // Leftover tweens or delayed steps would get sixty frames to act on the closed scene or to
    // raise the arrival event.
    loop.StepFrames(60);
    EXPECT_TRUE(walk.IsCompleted());
    EXPECT_FALSE(walk.IsCompletedSuccessfully());
    EXPECT_EQ(arrivals->count, 0);
    EXPECT_EQ(Stored(), 5);

    EnterHome();
    EXPECT_EQ(views->Board()->ActiveCellView()->Level(), 5);
    EXPECT_TRUE(views->Board()->ActiveCellView()->IsActive());
    EXPECT_FALSE(views->CanAnimateProgress());
    StateChanged();
    EXPECT_TRUE(queue->queued.empty());
}

class JourneyCheatTest : public JourneyFixture, public ::testing::WithParamInterface<std::tuple<int, int>> {};

// The cheat takes the shown number, so 5 stores level 4. Both 1 and 0 store 0, the lowest level.
// The call returns the number it was given, not the stored level.
TEST_P(JourneyCheatTest, StoresTheLevelBeforeTheShownNumberAndReentersHome) {
    const auto [value, stored] = GetParam();
    SetLevels(6, 6);
    EnterHome();
    EXPECT_EQ(journey->ForceChangeCurrentLevel(value), value);
    EXPECT_EQ(Stored(), stored);
    EXPECT_EQ(gateway->meta.size(), 1u);
}

// Pairs are the number entered, then the level expected in storage.
INSTANTIATE_TEST_SUITE_P(Values, JourneyCheatTest,
                         ::testing::Values(std::make_tuple(1, 0), std::make_tuple(0, 0),
                                           std::make_tuple(5, 4)));

// The cheat panel lists the providers of the application container; the manager is the home
// scene's.
TEST_F(JourneyTest, CheatListFollowsTheHomeScreen) {
    // Instantiated from the project container, so the same admin can be asked again after the home
    // scene has gone.
    auto admin = project->Instantiate<Game::JourneyMeta::JourneyAdmin>();
    SetLevels(2, 2);
    EnterHome();
    Core::Events::ContainerContext::Instance().Setup(*scene);
    auto lists = admin->Cheats();
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].Header(), "Journey");
    EXPECT_EQ(lists[0].Cheats().size(), 2u);
    LeaveHome();
    EXPECT_TRUE(admin->Cheats().empty());
}

// Map content never fails the home screen.
TEST_F(JourneyTest, DuplicateCellKindKeepsTheFirstAndIsLoggedOnce) {
    // The board looks the cells up anew for each cell it creates, so the single log entry also has
    // to hold across the ten lookups of one board.
    config->Cells.push_back({0, Game::JourneyMeta::JourneyTemplates::CellBonus});
    Engine::Log::LogCapture log;
    EnterHome();
    EXPECT_EQ(Cells().size(), 10u);
    EXPECT_EQ(log.Count("ViewConfig.Cells"), 1);
}

TEST_F(JourneyTest, DifficultyOutsideTheKindsIsDrawnAsNormalAndLoggedOnce) {
    // The values 7 and -1 lie on either side of the accepted 0 to 3, and both levels are on the
    // board. Two bad levels still give one warning.
    progression->difficulties = {{1, static_cast<Difficulty>(7)}, {2, static_cast<Difficulty>(-1)}};
    Engine::Log::LogCapture log;
    EnterHome();
    EXPECT_EQ(Numbers(Cells()), Range(1, 10));
    EXPECT_EQ(log.Count("difficulty"), 1);
    // The throwing conversion is the strict one; the board uses TryToCellViewType, which reports
    // failure by its result.
    EXPECT_THROW(Game::JourneyMeta::View::ToCellViewType(static_cast<Difficulty>(7)), std::out_of_range);
}

TEST_F(JourneyTest, CellCountBelowOneBuildsOneCellLoggedOnce) {
    config->CellToInstantiate = 0;
    Engine::Log::LogCapture log;
    SetLevels(2, 2);
    EnterHome();
    // The second visit builds the board again with the same config, so the log count covers
    // repeated builds too.
    EnterHome();
    EXPECT_EQ(Numbers(Cells()), std::vector<int>{3});
    EXPECT_EQ(log.Count("ViewConfig.CellToInstantiate"), 1);
}

TEST_F(JourneyTest, LevelWithoutACellLeavesItsGapAndTheWalkSkipsMissingCells) {
    // Hard levels have no cell: the level under the token after the walk is one of them.
    config->Cells.erase(config->Cells.begin() + 1);
    // Levels 5 and 8 would show as 6 and 9, the two numbers absent from the expected list. The
    // rest keep their heights, since the index advances past a missing cell.
    progression->difficulties = {{5, Difficulty::Hard}, {8, Difficulty::Hard}};
    SetLevels(4, 5);
    EnterHome();
    auto numbers = Numbers(Cells());
    EXPECT_EQ(numbers, (std::vector<int>{5, 7, 8, 10, 11, 12, 13, 14, 15}));
    // Level 5 is the walk's target and has no cell, yet the walk may run because the previous
    // cell, level 4, exists.
    EXPECT_FALSE(views->Board()->ActiveCellView());
    EXPECT_TRUE(views->CanAnimateProgress());
    StateChanged();
    auto walk = StartQueued();
    ASSERT_TRUE(loop.StepUntil([&] { return walk.IsCompleted(); }, 600));
    EXPECT_TRUE(walk.IsCompletedSuccessfully());
    EXPECT_EQ(Stored(), 5);

    // Without the previous level's cell nothing can walk: nothing is written.
    SetLevels(7, 8);
    progression->difficulties = {{7, Difficulty::Hard}};
    EnterHome();
    EXPECT_FALSE(views->CanAnimateProgress());
    StateChanged();
    auto none = StartQueued();
    EXPECT_TRUE(none.IsCompletedSuccessfully());
    EXPECT_EQ(Stored(), 7);
}

TEST_F(JourneyTest, NoBoardTemplateLeavesTheMapEmpty) {
    config->Container.clear();
    SetLevels(1, 2);
    EnterHome();
    EXPECT_FALSE(views->Board());
    EXPECT_FALSE(views->CanAnimateProgress());
    // These two calls have no expectation of their own; they must simply return when there is no
    // board.
    views->UpdateBoardPosition();
    views->OnShowCompletion();
}

}  // namespace

namespace {

// The shipped asset reads as the code's default, which names the templates built in code.
TEST(ShippedViewConfigTest, ReadsAsTheCodeDefault) {
    // The asset system is shared by the whole process, so it is reset before the test and again
    // once the asset is read, leaving no locator behind for other tests.
    auto& assets = Engine::Assets::AssetSystem::Instance();
    assets.Reset();
    std::string error;
    auto catalog =
        Engine::Assets::Catalog::LoadFile(std::string(GAME_SOURCE_DIR) + "/Content/catalog.json", &error);
    ASSERT_NE(catalog, nullptr) << error;
    assets.AddLocator(catalog);
    Engine::Log::LogCapture log;
    const auto shipped = Game::JourneyMeta::JourneyTemplates::FromAsset();
    assets.Reset();
    // Checked apart from the comparison below, because equal configs alone would not reveal an
    // error logged during loading.
    EXPECT_TRUE(log.Texts(Engine::Log::Level::Error).empty());
    const auto code = Game::JourneyMeta::JourneyTemplates::DefaultConfig();
    // Comparing the serialized text covers every field that serialization writes, without listing
    // them here.
    EXPECT_EQ(Core::Json::Json::Serialize(*shipped), Core::Json::Json::Serialize(*code));
    EXPECT_EQ(shipped->CellLookup().size(), 4u);
}

}  // namespace
