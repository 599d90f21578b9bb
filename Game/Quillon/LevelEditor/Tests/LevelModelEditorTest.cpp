/*
 * Drives a LevelModelEditor through a test container and checks the model, the views and the
 * change events after each edit. Each test builds a board, opens a level with CreateFrom by
 * stepping the board's loop until the task ends, edits it through the editor, and then compares
 * the level model with the view manager. The helpers build the stored records, and the board
 * counts the change and load events. Later tests give the editor faulty levels, a view that cannot
 * be made, and a listener that destroys the editor in the middle of an edit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Log/LogCapture.h"
#include "Game/Quillon/LevelEditor/LevelModelEditor.h"
#include "Game/Quillon/LevelEditor/Tests/EditorBoardFixture.h"

using namespace Game::Quillon;
using namespace Game::Quillon::LevelEditor;
using Engine::Scene::Vec2Int;
using Engine::Scene::Vec3;

namespace {

// Only the position is set; everything else keeps the default of the data class, so a test changes
// further fields on the returned record.
template <class TData>
std::shared_ptr<TData> Record(Vec2Int position) {
    auto data = std::make_shared<TData>();
    data->Position = position;
    return data;
}

// The area grows from its position towards larger x and y: a lock at (0, 0) of size 2 x 2 also
// stands on (1, 1).
std::shared_ptr<AdPlaceLockMechanicData> Lock(Vec2Int position, Vec2Int size) {
    auto data = Record<AdPlaceLockMechanicData>(position);
    data->Size = size;
    return data;
}

// The lists are moved in but the records stay shared, so a test that keeps a record pointer, such
// as `decoration`, holds the same object as the level.
std::shared_ptr<LevelData> Level(const std::vector<Vec2Int>& cells,
                                 std::vector<std::shared_ptr<MechanicData>> mechanics = {},
                                 std::vector<std::shared_ptr<ExternalMechanicData>> external = {}) {
    auto level = std::make_shared<LevelData>();
    // Duplicates are kept on purpose: the case of a cell given twice depends on reaching the
    // editor unfiltered.
    for (Vec2Int cell : cells) level->Cells.push_back(CellData{cell});
    level->Mechanics = std::move(mechanics);
    level->ExternalMechanics = std::move(external);
    return level;
}

// Both ends are included and x is the outer loop. Square(0, 2) gives 9 cells, and Square(-5, 5)
// gives the 121 cells of the full field.
std::vector<Vec2Int> Square(int from, int to) {
    std::vector<Vec2Int> cells;
    for (int x = from; x <= to; ++x)
        for (int y = from; y <= to; ++y) cells.push_back({x, y});
    return cells;
}

// Adds the editor under test to the shared fixture, with counters for its two events. Tests
// compare the counters before and after an action to see whether it was announced.
struct ModelEditorBoard : Testing::EditorBoard {
    ModelEditorBoard() {
        container->Bind<LevelModelEditor>().AsSingle();
        views = Views();
        editor = container->Resolve<LevelModelEditor>();
        // Both handlers capture this, so a board has to stay at one address and is not to be
        // copied or moved while they are connected.
        changed = editor->OnLevelChanged.Connect([this] { ++changes; });
        loaded = editor->OnLevelLoaded.Connect([this] { ++loads; });
    }
    // Returns void because ASSERT_TRUE needs that. A failed assertion leaves only this helper, not
    // the calling test. Result() rethrows the error of a failed load, so a test that expects a
    // failure calls CreateFrom itself.
    void Load(std::shared_ptr<LevelData> level) {
        auto task = editor->CreateFrom(std::move(level));
        ASSERT_TRUE(loop.StepUntil([&] { return task.IsCompleted(); }, 10));
        task.Result();
    }
    // The positions come in the order the model holds its cells, which a resize need not leave
    // sorted.
    std::vector<Vec2Int> CellPositions() const {
        std::vector<Vec2Int> cells;
        for (const auto& cell : editor->GetLevelModel()->CellModels()) cells.push_back(cell->Position());
        return cells;
    }
    // Every view shown belongs to the open level.
    int StrayViews() const {
        // Counts by identity, not by position. A cell view left from an earlier level is stray
        // even when the open level has a cell at the same place, because its model is a different
        // object. The result is 0 when everything matches.
        int stray = 0;
        const auto& model = *editor->GetLevelModel();
        for (const auto& view : views->Views())
            stray += model.TryGetCell(view->GetModel()->Position()) != view->GetModel();
        // A set is enough here, since a mechanic covering several cells has one placement per cell
        // but the same model in each.
        std::set<const IEditorMechanicModel*> placed;
        for (const auto& placement : model.Placements()) placed.insert(placement.MechanicModel.get());
        for (const auto& view : views->MechanicViews()) stray += placed.count(view->GetModel().get()) == 0;
        return stray;
    }

    std::shared_ptr<EditorViewManager> views;
    std::shared_ptr<LevelModelEditor> editor;
    int changes = 0, loads = 0;
    Engine::Runtime::Connection changed, loaded;
};

}  // namespace

TEST(LevelModelEditor, BoundsTheFieldAndTheHandAreaFromTheViewConfig) {
    ModelEditorBoard board;
    const auto& editor = *board.editor;
    struct Case {
        Vec2Int p;
        bool field, hand;
    };
    // The points lie on the edges and one step past them. The field includes -5 and 5 but not -6
    // or 6. The hand area takes (-17, -13) and (17, -10), and refuses x = 18, y = -9 and y = -14.
    const Case cases[] = {{{-5, -5}, true, false}, {{5, 5}, true, false},     {{6, 0}, false, false},
                          {{-6, 0}, false, false}, {{-17, -13}, false, true}, {{17, -10}, false, true},
                          {{0, -9}, false, false}, {{18, -13}, false, false}, {{0, -14}, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p.x << ", " << c.p.y);
        EXPECT_EQ(editor.IsInBounds(c.p), c.field);
        EXPECT_EQ(editor.IsInHandBounds(c.p), c.hand);
    }
}

TEST(LevelModelEditor, ResizingLeavesExactlyTheRectangleAndNothingStandsOffItsCells) {
    ModelEditorBoard board;
    // The last coin stands off every cell.
    board.Load(Level(Square(-5, 5), {Record<BoxMechanicData>({5, 5}), Record<CoinMechanicData>({-5, 4}),
                                     Record<CoinMechanicData>({8, 8})}));
    // The rectangle starts at minus half the size, so 10 x 4 covers x from -5 to 4 and y from -2
    // to 1. An even size therefore has one more column or row on the negative side. The box at (5,
    // 5) and the coin at (-5, 4) lose their cells, and the coin at (8, 8) had none.
    board.editor->SetGridSize(10, 4);
    auto cells = board.CellPositions();
    // Only the set of cells matters here, not their order. Sorting by x and then y matches the
    // order in which the loops below build the expected list.
    std::sort(cells.begin(), cells.end(),
              [](Vec2Int a, Vec2Int b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    std::vector<Vec2Int> expected;
    for (int x = -5; x <= 4; ++x)
        for (int y = -2; y <= 1; ++y) expected.push_back({x, y});
    EXPECT_EQ(cells, expected);
    EXPECT_TRUE(board.editor->GetLevelModel()->Placements().empty());
    // 10 x 4 cells give 40 views; views of the removed cells have to be gone as well.
    EXPECT_EQ(board.views->Views().size(), 40u);
    EXPECT_TRUE(board.views->MechanicViews().empty());
}

TEST(LevelModelEditor, PlacesBoardMechanicsOnCellsAndBoardWideOnesOffThem) {
    ModelEditorBoard board;
    board.Load(Level({{0, 0}}));
    auto& editor = *board.editor;
    const auto& model = *editor.GetLevelModel();

    // There is no cell at (2, 2) yet, so placing the box also creates one. The second call finds a
    // box there and does nothing, without throwing, unlike ChangePosition onto an occupied cell.
    editor.CreateMechanic(typeid(BoxMechanic), {2, 2});
    editor.CreateMechanic(typeid(BoxMechanic), {2, 2});
    EXPECT_TRUE(model.HasCell({2, 2}));
    EXPECT_EQ(model.GetMechanics({2, 2}).ToVector().size(), 1u);

    // The rule is reversed for a board-wide mechanic: it is refused on a cell and accepted where
    // there is none. Placing it at (-3, 6), outside the field, adds no cell.
    editor.CreateMechanic(typeid(CherrySpawner), {0, 0});
    EXPECT_TRUE(model.IsEmpty({0, 0}));
    editor.CreateMechanic(typeid(CherrySpawner), {-3, 6});
    EXPECT_FALSE(model.HasCell({-3, 6}));
    EXPECT_TRUE(model.HasMechanic({-3, 6}, typeid(CherrySpawner)));

    // Two decorations count as the same kind whatever their type, so the second is ignored and
    // Wall01 stays.
    editor.CreateDecoration(DecorationType::Wall01, {1, 0});
    editor.CreateDecoration(DecorationType::Wall02, {1, 0});
    EXPECT_EQ(model.GetMechanics<DecorationMechanic>().ToVector().size(), 1u);
    EXPECT_EQ(model.GetMechanic<DecorationMechanic>({1, 0})->GetMechanicData<DecorationMechanicData>()->Type,
              DecorationType::Wall01);
    // One view each for the box, the spawner and the first decoration; the refused calls left none
    // behind.
    EXPECT_EQ(board.views->MechanicViews().size(), 3u);
    EXPECT_THROW(editor.CreateMechanic(typeid(TankBot), {0, 0}), std::runtime_error);
}

TEST(LevelModelEditor, RemovesCellsWithWhatStandsOnThemAndClearsCellsKeepingThem) {
    ModelEditorBoard board;
    board.Load(Level(Square(0, 2), {Lock({0, 0}, {2, 2}), Record<CoinMechanicData>({2, 2})}));
    auto& editor = *board.editor;
    const auto& model = *editor.GetLevelModel();
    // The 2 x 2 lock has four placements, one per covered cell, and the coin has one.
    ASSERT_EQ(model.Placements().size(), 5u);

    const int before = board.changes;
    // Removing a cell that does not exist must not raise a change event.
    editor.RemoveCell({7, 7});
    EXPECT_EQ(board.changes, before);

    // Taking away one covered cell removes the whole lock, so its other three cells become empty
    // too. This counts as a single change, and only the coin's view remains.
    editor.RemoveCell({1, 1});
    EXPECT_EQ(board.changes, before + 1);
    for (Vec2Int p : {Vec2Int{0, 0}, Vec2Int{0, 1}, Vec2Int{1, 0}}) EXPECT_TRUE(model.IsEmpty(p));
    EXPECT_EQ(board.views->MechanicViews().size(), 1u);

    // Clearing drops the mechanic and its view but keeps the cell and the cell's view, which is
    // the difference from RemoveCell.
    editor.ClearMechanicsFromCell({2, 2});
    EXPECT_TRUE(model.HasCell({2, 2}));
    std::shared_ptr<LevelObjectView> cellView;
    EXPECT_TRUE(board.views->TryGetView(Vec2Int{2, 2}, cellView));
    EXPECT_TRUE(board.views->MechanicViews().empty());
}

TEST(LevelModelEditor, MovesOnlyInsideTheFieldOntoACellAndNeverOntoItsOwnKind) {
    ModelEditorBoard board;
    board.Load(Level({{0, 0}, {1, 0}}, {Record<BoxMechanicData>({0, 0}), Record<BoxMechanicData>({1, 0})}));
    auto& editor = *board.editor;
    const auto& model = *editor.GetLevelModel();
    // This is the record itself, not a copy, so the checks below see the position that
    // ChangePosition writes.
    const auto box = model.GetLevelData()->Mechanics[0];

    // x = 6 is one past the field, so the move is ignored silently.
    editor.ChangePosition(box, {6, 0});
    EXPECT_EQ(box->Position, (Vec2Int{0, 0}));

    try {
        // A target inside the field that already holds the same kind throws instead. The checks
        // after it make sure the refused move changed nothing: record, placement and view are all
        // still at (0, 0).
        editor.ChangePosition(box, {1, 0});
        FAIL() << "moved onto another box";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Mechanic of type BoxMechanic already exists at position (1, 0)");
    }
    EXPECT_EQ(box->Position, (Vec2Int{0, 0}));
    EXPECT_TRUE(model.HasMechanic({0, 0}, typeid(BoxMechanic)));
    EXPECT_EQ(board.views->GetViews({0, 0}).size(), 1u);

    // (5, 0) is inside the field but has no cell, so the move creates one. Record, placement and
    // view have to move together, and the view ends at x = 5 in world space.
    editor.ChangePosition(box, {5, 0});
    EXPECT_EQ(box->Position, (Vec2Int{5, 0}));
    EXPECT_TRUE(model.HasCell({5, 0}));
    EXPECT_TRUE(model.IsEmpty({0, 0}));
    const auto moved = board.views->GetViews({5, 0});
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0]->GetTransform()->Position(), (Vec3{5.f, 0.f, 0.f}));
    EXPECT_EQ(model.GetData()->Mechanics.size(), 2u);
}

TEST(LevelModelEditor, ALoadReplacesEveryCellMechanicAndViewOfTheOpenLevel) {
    ModelEditorBoard board;
    auto decoration = Record<DecorationMechanicData>({0, 0});
    // Two cells wide, so the decoration also occupies (1, 0), as the IsEmpty check below shows.
    decoration->Size = {2, 1};
    board.Load(Level({{0, 0}, {1, 0}}, {decoration, Record<CoinMechanicData>({4, 4})},
                     {Record<CherrySpawnerData>({-8, 0})}));
    EXPECT_EQ(board.loads, 1);
    const auto& first = *board.editor->GetLevelModel();
    EXPECT_FALSE(first.IsEmpty({1, 0}));
    // The decoration is written once although it covers two cells, and the coin at (4, 4) is kept
    // although no cell is there. The spawner belongs to the external list and is not counted, but
    // it does have a view, which makes three.
    EXPECT_EQ(first.GetData()->Mechanics.size(), 2u);
    EXPECT_EQ(board.views->MechanicViews().size(), 3u);
    EXPECT_TRUE(board.editor->CanSave());

    board.Load(Level({{3, 3}}, {Record<BoxMechanicData>({3, 3})}));
    EXPECT_EQ(board.loads, 2);
    EXPECT_EQ(board.views->Views().size(), 1u);
    EXPECT_EQ(board.views->MechanicViews().size(), 1u);
    EXPECT_EQ(board.StrayViews(), 0);
}

// Stored levels are outside input: each faulty one fails before the open level is touched,
// and the board stays unsaveable until a level loads whole.
TEST(LevelModelEditorReliability, FaultyStoredLevelsFailWholeAndLeaveNoStrayViews) {
    // An empty message means the level must load. Otherwise it is a piece of text that the error
    // has to contain.
    struct Case {
        const char* name;
        std::shared_ptr<LevelData> level;
        std::string message;
    };
    // Twelve cells in a field eleven wide: from x = 0 the area would reach x = 11, while the field
    // ends at 5.
    auto wide = Lock({0, 0}, {12, 1});
    // The position is the largest int, so the second covered column would lie at a value that an
    // int cannot hold. The fit check has to refuse it without computing that sum.
    auto far = Record<DecorationMechanicData>({2147483647, 0});
    far->Size = {2, 1};
    std::vector<std::shared_ptr<MechanicData>> many;
    many.reserve(10000);
    // Spreads the coins over a 100 x 100 block, from (0, 0) to (99, 99). No two share a position,
    // so the one-per-kind rule does not apply.
    for (int i = 0; i < 10000; ++i) many.push_back(Record<CoinMechanicData>({i % 100, i / 100}));
    // In the first case the locks overlap only at (1, 1), the last cell of one and the first of
    // the other, and the message names that point.
    const std::vector<Case> cases{
        {"two ad locks on one cell", Level(Square(0, 3), {Lock({0, 0}, {2, 2}), Lock({1, 1}, {2, 2})}),
         "Mechanic of type AdPlaceLockMechanic already exists at position (1, 1)"},
        {"a cell given twice", Level({{0, 0}, {0, 0}}), "The cell (0, 0) is given twice"},
        {"a kind without an editor", Level({{0, 0}}, {Record<TankBotData>({0, 0})}),
         "Editor for Game::Quillon::TankBot not found"},
        {"an area wider than the field", Level({{0, 0}}, {wide}), "does not fit the field"},
        {"a decoration past the grid", Level({{0, 0}}, {far}), "does not fit the field"},
        {"mechanics off every cell", Level({}, {Record<CoinMechanicData>({40, 40})}), ""},
        {"10,000 mechanics", Level({{0, 0}}, many), ""},
    };
    int crashed = 0, stray = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModelEditorBoard board;
        // A good level is opened first. Its box at (9, 9) serves as a marker: if it is still there
        // after a failure, the open level was not touched.
        board.Load(Level({{9, 9}}, {Record<BoxMechanicData>({9, 9})}));
        Engine::Log::LogCapture log;
        auto task = board.editor->CreateFrom(c.level);
        board.loop.StepUntil([&] { return task.IsCompleted(); }, 10);
        // A load that has not ended within the step limit is counted here and reported after the
        // loop, so the remaining cases still run.
        if (!task.IsCompleted()) ++crashed;
        if (c.message.empty()) {
            EXPECT_TRUE(task.IsCompletedSuccessfully());
            EXPECT_TRUE(board.editor->CanSave());
            EXPECT_EQ(board.loads, 2);
        } else {
            try {
                task.Result();
                ADD_FAILURE() << "loaded";
            } catch (const std::exception& error) {
                EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
            }
            // The old level stays open and intact, yet saving is refused until some level loads
            // completely. Even an empty level is enough, as the load below shows.
            EXPECT_FALSE(board.editor->CanSave());
            EXPECT_EQ(board.loads, 1);
            EXPECT_TRUE(board.editor->GetLevelModel()->HasMechanic({9, 9}, typeid(BoxMechanic)));
            EXPECT_TRUE(log.Contains("[LevelModelEditor] The level cannot be loaded"));
            board.Load(Level({}));
            EXPECT_TRUE(board.editor->CanSave());
        }
        // Runs after both outcomes. For a faulty level the board now shows the empty level, so
        // views left by the failed load or by the first level would be counted.
        stray += board.StrayViews();
    }
    std::printf("crashed loads: %d, views left from an earlier level: %d\n", crashed, stray);
    EXPECT_EQ(crashed, 0);
    EXPECT_EQ(stray, 0);
}

TEST(LevelModelEditor, ALoadWhoseViewsFailPartwayIsReportedAndCannotBeSaved) {
    ModelEditorBoard board;
    // Breaks the box view's template before anything loads, so the data is valid and the failure
    // comes only when views are made. The cast needs the box editor to be first in the config's
    // list; with another order it gives null.
    std::dynamic_pointer_cast<BoxMechanicEditor>(board.config->MechanicEditors[0])->Template =
        "Missing/Template";
    Engine::Log::LogCapture log;
    auto task = board.editor->CreateFrom(Level({{0, 0}}, {Record<BoxMechanicData>({0, 0})}));
    board.loop.StepUntil([&] { return task.IsCompleted(); }, 10);
    EXPECT_THROW(task.Result(), std::exception);
    EXPECT_TRUE(log.Contains("[LevelModelEditor] The level was loaded only in part"));
    // The loaded event is not raised for a partial load, so listeners do not take it for a
    // finished one.
    EXPECT_EQ(board.loads, 0);
    EXPECT_FALSE(board.editor->CanSave());
}

// The editor may be dropped by a listener of its own event while it works.
TEST(LevelModelEditor, AListenerMayDropTheEditorItsOwnerHeldAlone) {
    ModelEditorBoard board;
    board.Load(Level(Square(-5, 5)));
    // Instantiate gives an instance that the container does not keep, unlike the bound single one.
    // The local pointer is therefore the only owner, and resetting it destroys the editor.
    auto editor = board.container->Instantiate<LevelModelEditor>();
    auto task = editor->CreateFrom(Level(Square(-5, 5), {Record<CoinMechanicData>({5, 5})}));
    board.loop.StepUntil([&] { return task.IsCompleted(); }, 10);
    std::weak_ptr<LevelModelEditor> watch = editor;
    // Connected after the load has finished, so the first change event it receives comes from
    // SetGridSize. The editor then loses its last outside owner while still inside that call.
    auto connection = editor->OnLevelChanged.Connect([&] { editor.reset(); });
    editor->SetGridSize(2, 2);
    // The weak pointer has expired once the call returns, so nothing held the editor beyond its
    // own running method.
    EXPECT_TRUE(watch.expired());
}
