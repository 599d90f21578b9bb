/*
 * Checks the level model without an editor or views: the layout's conversions, the rules for
 * placing and finding mechanics and cells, and the level data written back by GetData. Mechanics
 * enter either through the strict form, which takes a position and refuses a second one of the
 * same class, or through the plain form, which appends at the record's own position. The last test
 * joins these paths by reading every stored level file, filling a model from it, and comparing
 * what is written with what was stored.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "Engine/Testing/TestPaths.h"
#include "Game/Quillon/Data/LevelFile.h"
#include "Game/Quillon/Data/QuillonJsonTypes.h"
#include "Game/Quillon/Goals/FillGoal.h"
#include "Game/Quillon/LevelEditor/LevelModel.h"
#include "Game/Quillon/Mechanics/AdPlaceLock/AdPlaceLockMechanicData.h"
#include "Game/Quillon/Mechanics/Box/BoxMechanicData.h"
#include "Game/Quillon/Mechanics/Cherry/CherrySpawnerData.h"
#include "Game/Quillon/Mechanics/Coin/CoinMechanicData.h"
#include "Game/Quillon/Model/EarlyWinRule.h"

using namespace Game::Quillon;
using namespace Game::Quillon::LevelEditor;
using Engine::Scene::Vec2Int;

namespace {

template <class TData>
std::shared_ptr<EditorMechanicModel> Placed(Vec2Int position) {
    // The conversion to a MechanicData pointer selects the constructor for board mechanics;
    // external ones go through an ExternalMechanicData pointer instead.
    auto data = std::make_shared<TData>();
    data->Position = position;
    return std::make_shared<EditorMechanicModel>(std::shared_ptr<MechanicData>(data));
}

// Only the record's own position is set here. The caller has to add the model at every point from
// GetPoints() to make it occupy the whole area.
std::shared_ptr<EditorMechanicModel> AdLock(Vec2Int position, Vec2Int size) {
    auto data = std::make_shared<AdPlaceLockMechanicData>();
    data->Position = position;
    data->Size = size;
    return std::make_shared<EditorMechanicModel>(std::shared_ptr<MechanicData>(data));
}

// Fills the model as a stored level is opened: an ad-locked area occupies every cell it covers.
void Fill(LevelModel& model, const std::shared_ptr<LevelData>& level) {
    model.SetData(level, {1.f, 1.f}, {0.f, 0.f});
    for (const CellData& cell : level->Cells) model.AddCell(std::make_shared<EditorCellModel>(cell));
    for (const auto& data : level->Mechanics) {
        auto mechanic = std::make_shared<EditorMechanicModel>(data);
        // The same model object is added at each covered point, which lets GetData write the area
        // once. These points use the strict form, so overlapping locks throw.
        if (auto area = std::dynamic_pointer_cast<AdPlaceLockMechanicData>(data)) {
            for (Vec2Int point : area->GetPoints()) model.AddMechanic(point, mechanic);
        } else {
            // The plain form does not check for a mechanic of the same class, so a stored level
            // with two at one position is taken as it stands.
            model.AddMechanic(mechanic);
        }
    }
    for (const auto& data : level->ExternalMechanics)
        model.AddMechanic(std::make_shared<EditorMechanicModel>(data));
}

// A file that cannot be opened gives an empty string, not an error, so a failure shows only when
// the text is parsed.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

TEST(Layout, MapsWorldToTheNearestCellAndGridToWorldWithTheRowAsDepth) {
    const Layout layout{{1.f, 1.f}, {0.f, 0.f}};
    struct Case {
        float x, y;
        Vec2Int cell;
    };
    // A half rounds up on both sides of zero: 0.5 gives 1, -0.5 gives 0 and -1.5 gives -1, while
    // -0.51 gives -1. Values beyond the range of int stop at its limits, since converting such a
    // float directly would be undefined.
    const Case cases[] = {
        {0.5f, 0.f, {1, 0}},
        {-0.5f, 0.f, {0, 0}},
        {0.49f, -0.51f, {0, -1}},
        {-1.5f, 1.5f, {-1, 2}},
        {1e30f, -1e30f, {std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        EXPECT_EQ(layout.WorldToGrid(c.x, c.y), c.cell);
    }
    // The row is used twice, as height and as depth, so (2, -3) becomes (2, -3, -3).
    const auto world = layout.GridToWorld({2, -3});
    EXPECT_EQ(world.x, 2.f);
    EXPECT_EQ(world.y, -3.f);
    EXPECT_EQ(world.z, -3.f);

    // Cells of 2 x 0.5 with the origin at (1, -1). World to grid: (2 - 1) / 2 = 0.5 rounds to 1,
    // and (-1.3 + 1) / 0.5 = -0.6 rounds to -1. Grid to world: 3 * 2 + 1 = 7 and 4 * 0.5 - 1 = 1.
    const Layout shifted{{2.f, 0.5f}, {1.f, -1.f}};
    EXPECT_EQ(shifted.WorldToGrid(2.f, -1.3f), (Vec2Int{1, -1}));
    EXPECT_EQ(shifted.GridToWorld({3, 4}).x, 7.f);
    EXPECT_EQ(shifted.GridToWorld({3, 4}).y, 1.f);
}

TEST(LevelModel, TheStrictFormRefusesASecondMechanicOfOneClassAtAPosition) {
    LevelModel model;
    auto box = Placed<BoxMechanicData>({1, 2});
    model.AddMechanic({1, 2}, box);
    try {
        model.AddMechanic({1, 2}, Placed<BoxMechanicData>({1, 2}));
        FAIL() << "a second box was placed";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Mechanic of type BoxMechanic already exists at position (1, 2)");
    }
    // Adding the very same model again is refused like any other box, so repeated calls are not
    // harmless.
    EXPECT_THROW(model.AddMechanic({1, 2}, box), std::logic_error);
    auto coin = Placed<CoinMechanicData>({1, 2});
    model.AddMechanic({1, 2}, coin);
    model.AddMechanic({1, 3}, Placed<BoxMechanicData>({1, 3}));
    // A different class at the same position and the same class elsewhere are both accepted. The
    // query returns mechanics in the order they were added.
    EXPECT_EQ(model.GetMechanics({1, 2}).ToVector(), (std::vector<LevelModel::MechanicPtr>{box, coin}));
    // The plain form appends whatever stands there.
    model.AddMechanic(Placed<BoxMechanicData>({1, 2}));
    EXPECT_EQ(model.GetMechanics({1, 2}).ToVector().size(), 3u);
}

TEST(LevelModel, ExactClassQueriesIgnoreDerivedClassesWhileTypedLookupsFindThem) {
    LevelModel model;
    auto box = Placed<BoxMechanicData>({0, 0});
    model.AddMechanic(box);
    // HasMechanic compares the exact class, so asking for the base DurableMechanic finds nothing.
    // The templated GetMechanic also accepts derived classes and returns the box.
    EXPECT_TRUE(model.HasMechanic({0, 0}, typeid(BoxMechanic)));
    EXPECT_FALSE(model.HasMechanic({0, 0}, typeid(DurableMechanic)));
    EXPECT_EQ(model.GetMechanic<DurableMechanic>({0, 0}), box);
    EXPECT_EQ(model.GetMechanic<CoinMechanic>({0, 0}), nullptr);
    EXPECT_EQ(model.GetMechanic(box->Data()), box);
    EXPECT_EQ(box->GetMechanicData<BoxMechanicData>(), box->Data());
    // Asking for the wrong data class gives null instead of throwing, so callers have to check the
    // result.
    EXPECT_EQ(box->GetMechanicData<CoinMechanicData>(), nullptr);

    // A record moved away from its placement is no longer found there.
    box->Data()->Position = {4, 4};
    // The placement keeps its own position, separate from the record's. After the record alone is
    // changed to (4, 4), lookup by record fails while (0, 0) still counts as occupied. Code that
    // moves a mechanic has to update both.
    EXPECT_EQ(model.GetMechanic(box->Data()), nullptr);
    EXPECT_FALSE(model.IsEmpty({0, 0}));
    EXPECT_TRUE(model.IsEmpty({4, 4}));
}

TEST(LevelModel, AnAdLockedAreaOccupiesEveryCoveredCellAndIsWrittenOnce) {
    LevelModel model;
    auto area = AdLock({0, 0}, {2, 2});
    for (Vec2Int point : area->GetMechanicData<AdPlaceLockMechanicData>()->GetPoints())
        model.AddMechanic(point, area);
    auto coin = Placed<CoinMechanicData>({5, 5});
    model.AddMechanic(coin);
    ASSERT_EQ(model.Placements().size(), 5u);
    // The typed query returns one entry per placement, so the same area appears four times. Count
    // distinct models when the number of mechanics matters.
    EXPECT_EQ(model.GetMechanics<AdPlaceLockMechanic>().ToVector().size(), 4u);

    // GetData merges the four placements into one record and keeps the order of first placement:
    // area, then coin.
    auto written = model.GetData();
    EXPECT_EQ(written->Mechanics, (std::vector<std::shared_ptr<MechanicData>>{area->Data(), coin->Data()}));

    // One call removes the model from all the cells it covers and leaves only the coin's
    // placement.
    model.RemoveMechanic(area);
    for (Vec2Int point : {Vec2Int{0, 0}, Vec2Int{1, 0}, Vec2Int{0, 1}, Vec2Int{1, 1}})
        EXPECT_TRUE(model.GetMechanics(point).ToVector().empty());
    EXPECT_EQ(model.Placements().size(), 1u);
}

TEST(LevelModel, CellsKeepTheirOrderAndOnePerPosition) {
    LevelModel model;
    for (Vec2Int p : {Vec2Int{3, 0}, Vec2Int{-1, 2}, Vec2Int{0, 0}})
        model.AddCell(std::make_shared<EditorCellModel>(CellData{p}));
    EXPECT_ANY_THROW(model.AddCell(std::make_shared<EditorCellModel>(CellData{{-1, 2}})));
    // Removes the middle cell and adds its position again. The new cell goes to the end, giving
    // (3, 0), (0, 0), (-1, 2), and lookups by position have to stay right after the removal.
    model.RemoveCell(*model.TryGetCell({-1, 2}));
    EXPECT_FALSE(model.HasCell({-1, 2}));
    EXPECT_EQ(model.TryGetCell({9, 9}), nullptr);
    model.AddCell(std::make_shared<EditorCellModel>(CellData{{-1, 2}}));
    std::vector<Vec2Int> order;
    for (const auto& cell : model.CellModels()) order.push_back(cell->Position());
    EXPECT_EQ(order, (std::vector<Vec2Int>{{3, 0}, {0, 0}, {-1, 2}}));
    std::vector<Vec2Int> written;
    // Held in a variable so that the written level stays alive while the loop walks its cells.
    const auto level = model.GetData();
    for (const CellData& cell : level->Cells) written.push_back(cell.Position);
    EXPECT_EQ(written, order);
}

TEST(LevelModel, WritesTheLevelWideValuesAndSharesTheGoalRecords) {
    auto level = std::make_shared<LevelData>();
    // Zero is a real value here and has to be written as it is, not replaced by a default.
    level->LevelTime = 0;
    level->BackgroundType = 2;
    level->SpawnBotLockTimeBeforeEnd = 7;
    // Set to true to show that this flag is not carried over: GetData writes false, while the win
    // rule object itself is kept.
    level->IsEarlyWin = true;
    level->CustomWinRule = std::make_shared<EarlyWinRule>();
    level->Goals.push_back(std::make_shared<FillGoal>());
    LevelModel model;
    model.SetData(level, {1.f, 1.f}, {0.f, 0.f});
    auto spawner = std::make_shared<CherrySpawnerData>();
    spawner->Position = {-8, 0};
    auto external = std::make_shared<EditorMechanicModel>(std::shared_ptr<ExternalMechanicData>(spawner));
    model.AddMechanic(external);

    auto written = model.GetData();
    EXPECT_EQ(written->LevelTime, 0);
    EXPECT_EQ(written->BackgroundType, 2);
    EXPECT_EQ(written->SpawnBotLockTimeBeforeEnd, 7);
    EXPECT_FALSE(written->IsEarlyWin);
    EXPECT_EQ(written->CustomWinRule, level->CustomWinRule);
    ASSERT_EQ(written->Goals.size(), 1u);
    // The pointers are equal, so the written level shares its goals with the source. Changing a
    // goal through one level changes it in the other.
    EXPECT_EQ(written->Goals[0], level->Goals[0]);
    EXPECT_TRUE(written->Mechanics.empty());
    // An external mechanic goes only to the external list, although it was added through the same
    // AddMechanic as the board ones.
    EXPECT_EQ(written->ExternalMechanics, (std::vector<std::shared_ptr<ExternalMechanicData>>{spawner}));
    EXPECT_EQ(model.OutBoardMechanics().ToVector(), (std::vector<LevelModel::MechanicPtr>{external}));
    EXPECT_EQ(external->Position(), (Vec2Int{-8, 0}));

    // A model that was given no data still writes a valid empty level instead of failing.
    const auto empty = LevelModel().GetData();
    EXPECT_TRUE(empty->Cells.empty());
    EXPECT_TRUE(empty->Mechanics.empty());
}

TEST(LevelModel, RefreshRebuildsTheRuntimeMechanicFromTheEditedRecord) {
    auto box = Placed<BoxMechanicData>({0, 0});
    const auto before = box->Mechanic();
    // Editing the record does not reach the runtime mechanic already built from it. Refresh builds
    // a new one, so a pointer taken earlier, like `before`, has to be fetched again.
    box->GetMechanicData<BoxMechanicData>()->Durability = 3;
    box->Refresh();
    EXPECT_NE(box->Mechanic(), before);
    EXPECT_EQ(box->GetMechanicModel<BoxMechanic>()->Durability(), 3);
    EXPECT_EQ(box->ToString(), box->Mechanic()->ToString());
}

TEST(LevelModel, EveryShippedLevelIsWrittenBackAsStored) {
    QuillonJsonTypes::Register();
    int levels = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(GAME_SOURCE_DIR) + "/Content/Levels")) {
        // Other files in the folder are skipped and not counted.
        if (entry.path().extension() != ".json") continue;
        SCOPED_TRACE(entry.path().filename().string());
        ++levels;
        const std::string text = ReadText(entry.path());
        LevelDocument document = LevelFile::Read(text);
        auto level = document.DataAs<LevelData>();
        ASSERT_NE(level, nullptr);
        LevelModel model;
        Fill(model, level);

        LevelDocument rewritten;
        // The version is taken from the source document, so the comparison below does not differ
        // because of it.
        LevelDocument::SetData(rewritten, model.GetData(), document.Version);
        // The expected side is the document written by LevelFile, not the raw text, so differences
        // in formatting do not matter. With ordered_json the order of keys counts as well.
        auto expected = nlohmann::ordered_json::parse(LevelFile::Write(document));
        // The model writes this flag as false, so the expected side is changed to match; a level
        // stored with true would fail otherwise.
        expected["Data"]["IsEarlyWin"] = false;
        const auto actual = nlohmann::ordered_json::parse(LevelFile::Write(rewritten));
        EXPECT_EQ(actual, expected);
        // Cells and mechanics come back in the stored order.
        const auto stored = nlohmann::ordered_json::parse(text)["Data"];
        for (const char* list : {"Cells", "Mechanics", "ExternalMechanics"}) {
            // Has to stop the test on a mismatch, because the loop below indexes both lists up to
            // the stored size.
            ASSERT_EQ(actual["Data"][list].size(), stored[list].size()) << list;
            for (std::size_t i = 0; i < stored[list].size(); ++i)
                EXPECT_EQ(actual["Data"][list][i]["Position"], stored[list][i]["Position"])
                    << list << " " << i;
        }
    }
    // Without this the test would pass when the folder holds no level files.
    EXPECT_GT(levels, 0);
}
