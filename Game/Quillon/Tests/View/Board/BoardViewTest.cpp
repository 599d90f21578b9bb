/*
 * Builds small levels in a scene fixture and compares what the board view shows with the model:
 * cell views, mechanic views, and the tiles on its layers. Most tests put mechanics on the cells
 * first, call Build, then change the model or call the view and read the result back. The last two
 * go through a binding, which forwards changes of a mechanic board to the view once it is
 * attached. Faults in the configuration are expected as exceptions during the build, while pieces
 * missing later are expected as log messages.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "Engine/Log/LogCapture.h"
#include "Engine/Scene/Transform.h"
#include "Game/Quillon/Board/MechanicBoard.h"
#include "Game/Quillon/Mechanics/Catwalk/CatwalkMechanic.h"
#include "Game/Quillon/Mechanics/Player/PlayerMechanic.h"
#include "Game/Quillon/Mechanics/StopBot/IStopBotListener.h"
#include "Game/Quillon/Tests/BoardViewFixtures.h"
#include "Game/Quillon/View/Board/BoardViewBinding.h"
#include "Game/Quillon/View/Board/MechanicTileData.h"
#include "Game/Quillon/View/Mechanics/MechanicView.h"

namespace {

using namespace Game::Quillon;
using namespace Game::Quillon::Testing;
using Engine::Scene::Vec2Int;
using Engine::Scene::Vec3;
using Game::Interface::Quillon::CellMechanicProperty;
using Game::Interface::Quillon::Direction;
using Game::Interface::Quillon::HighlightType;

// Compares x and y only, so a difference in depth between a view and its cell centre does not fail
// a test.
void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
}

// The level spans x from 0 to 2 on one row, so the hole lies inside the bounds and still gets a
// cell view at its centre. That view has a null model and no floor tile, so a caller must check
// the model as well as the view.
TEST(BoardView, HolesGetNamedCellViewsWithoutModelOrFloorAndOutsideIsNone) {
    // (1, 0) is a hole between two cells.
    BoardViewScene board(CellsLevel({{0, 0}, {2, 0}}));
    board.Build();
    auto hole = board.view->GetCellView({1, 0});
    ASSERT_NE(hole, nullptr);
    EXPECT_EQ(hole->Owner().Name(), "Cell[1,0]");
    EXPECT_EQ(hole->Model(), nullptr);
    ExpectNear(hole->GetTransform()->Position(), board.view->GetWorldCellCenter({1, 0}));
    EXPECT_FALSE(board.Layer(TilemapLayersID::Board)->HasTile({1, 0, 0}));
    EXPECT_TRUE(board.Layer(TilemapLayersID::Board)->HasTile({2, 0, 0}));
    EXPECT_NE(board.view->GetCellView({0, 0})->Model(), nullptr);
    // One position past each side of the 3 by 1 board. These give a null view, unlike the hole,
    // which has a view without a model.
    for (const Vec2Int outside : {Vec2Int{-1, 0}, Vec2Int{0, -1}, Vec2Int{3, 0}, Vec2Int{0, 1}})
        EXPECT_EQ(board.view->GetCellView(outside), nullptr);
    // The highlight is set on the model cell, and the count in the view shows that the change
    // arrived there.
    board.Cell({0, 0})->SetHighlight(HighlightType::Player);
    EXPECT_EQ(board.view->GetHighlightPlayerCellsCount(), 1);
}

TEST(BoardView, BorderCoversEveryCellAndEachNeighbourOfOne) {
    BoardViewScene one(CellsLevel({{0, 0}}));
    one.Build();
    // One cell and its eight neighbours, diagonals included, make a 3 by 3 block of 9 tiles.
    EXPECT_EQ(one.Layer(TilemapLayersID::Border)->TileCount(), 9u);
    // An L of three cells: 3 cells and the 12 positions around them.
    BoardViewScene corner(CellsLevel({{0, 0}, {1, 0}, {0, 1}}));
    corner.Build();
    EXPECT_EQ(corner.Layer(TilemapLayersID::Border)->TileCount(), 15u);
    // The inner corner of the L is no cell itself, but it touches all three, so it carries one
    // border tile and is counted once.
    EXPECT_TRUE(corner.Layer(TilemapLayersID::Border)->HasTile({1, 1, 0}));
}

// Adding the player before the build leaves the count at 0; Build then marks the start cell as a
// player cell and brings the count to 1. That first mark paints no highlight tile, so the model's
// highlight and the tiles on the layer must not be assumed to match.
TEST(BoardView, StartCellOfThePieceIsCleanedWithAnEmptyHighlightLayer) {
    BoardViewScene board(RectangleLevel(0, 0, 2, 1));
    auto player = std::make_shared<PlayerMechanic>(Direction::Right);
    board.Cell({1, 1})->AddMechanic(player);
    EXPECT_EQ(board.view->GetHighlightPlayerCellsCount(), 0);
    board.Build();
    EXPECT_EQ(board.Cell({1, 1})->HighlightType(), HighlightType::Player);
    EXPECT_EQ(board.view->GetHighlightPlayerCellsCount(), 1);
    EXPECT_EQ(board.Layer(TilemapLayersID::Highlight)->TileCount(), 0u);
    const auto& views = board.view->GetCellView({1, 1})->Views();
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0]->GetMechanic(), player);
    // The lookup by mechanic must end at the same cell view as the lookup by position.
    EXPECT_EQ(board.view->GetCellViewWithMechanic(*player), board.view->GetCellView({1, 1}));
}

TEST(BoardView, MoveProgressIsClampedOntoTheCellsAndATransferKeepsThePlace) {
    BoardViewScene board(RectangleLevel(0, 0, 2, 0));
    auto mover = std::make_shared<TestMover>(20.f, Direction::Right);
    mover->SetPosition({0, 0});
    mover->SetNextPosition({1, 0});
    board.Cell({0, 0})->AddMechanic(mover);
    board.Build();
    auto view = board.view->GetCellView({0, 0})->GetMechanicView(*mover);
    ASSERT_NE(view, nullptr);
    auto transform = view->ViewComponent().GetTransform();
    mover->SetMoveProgress(-0.2f);
    ExpectNear(transform->Position(), board.view->GetWorldCellCenter({0, 0}));
    mover->SetMoveProgress(0.5f);
    ExpectNear(transform->Position(),
               (board.view->GetWorldCellCenter({0, 0}) + board.view->GetWorldCellCenter({1, 0})) * 0.5f);
    // The transfer changes which cell view holds the mechanic view but not where it is drawn.
    // Snapping here would make a piece jump in the middle of its move, so the midpoint is expected
    // again.
    board.view->TransferMechanicView(view, {0, 0}, {1, 0});
    EXPECT_TRUE(board.view->GetCellView({0, 0})->Views().empty());
    EXPECT_EQ(board.view->GetCellView({1, 0})->Views().size(), 1u);
    ExpectNear(transform->Position(),
               (board.view->GetWorldCellCenter({0, 0}) + board.view->GetWorldCellCenter({1, 0})) * 0.5f);
    // The model now moves from (1, 0) to (2, 0). Both ends are set before the progress, since the
    // progress is what places the view between them.
    mover->SetPosition({1, 0});
    mover->SetNextPosition({2, 0});
    mover->SetMoveProgress(1.3f);
    ExpectNear(transform->Position(), board.view->GetWorldCellCenter({2, 0}));
    // Adding snaps onto the cell.
    board.view->GetCellView({1, 0})->RemoveMechanicView(view);
    board.view->AddCellMechanicView({2, 0}, view);
    ExpectNear(transform->Position(), board.view->GetWorldCellCenter({2, 0}));
    // Off the board, the view no longer follows the mechanic.
    board.view->RemoveMechanicView({2, 0}, mover);
    mover->SetMoveProgress(0.f);
    EXPECT_TRUE(board.view->GetCellView({2, 0})->Views().empty());
}

// Expected counts are for one placed mechanic. A filler covers a 2 by 2 block, hence 4 tiles,
// while a plain tile covers 1; the shadow count equals the tile count, or is 0 when the shadow
// type is None.
struct TileCase {
    const char* name;
    bool filler;
    ShadowType shadow;
    std::size_t tiles;    // on the mechanic's layer while placed
    std::size_t shadows;  // on the Shadow layer while placed
};

class BoardTileMechanics : public ::testing::TestWithParam<TileCase> {};

// Two mechanics of one type stand side by side, so removing the first also shows that the tiles of
// the second stay.
TEST_P(BoardTileMechanics, PlacingAndRemovingPaintsAndClearsExactlyItsCells) {
    const TileCase& c = GetParam();
    BoardViewScene board(RectangleLevel(0, 0, 2, 2));
    // Tile data is looked up by the mechanic's type, so it has to be registered before Build draws
    // the cells.
    board.factory->AddTileData(std::make_shared<MechanicTileData>(
        typeid(FlagMechanic), TilemapLayersID::Catwalk,
        [](const Game::Interface::Quillon::ICellMechanic&) { return BoardTemplates::FloorTile(); }, c.filler,
        c.shadow));
    auto tile =
        std::make_shared<FlagMechanic>(CellMechanicProperty::Visible | CellMechanicProperty::TileMechanic);
    auto neighbour =
        std::make_shared<FlagMechanic>(CellMechanicProperty::Visible | CellMechanicProperty::TileMechanic);
    board.Cell({1, 1})->AddMechanic(tile);
    board.Cell({2, 1})->AddMechanic(neighbour);
    board.Build();
    auto layer = board.Layer(TilemapLayersID::Catwalk);
    auto shadow = board.Layer(TilemapLayersID::Shadow);
    EXPECT_EQ(layer->TileCount(), 2 * c.tiles);
    EXPECT_EQ(shadow->TileCount(), 2 * c.shadows);
    // A mechanic with the TileMechanic property is drawn as tiles on a layer and gets no view
    // object in its cell.
    EXPECT_TRUE(board.view->GetCellView({1, 1})->Views().empty());
    board.view->RemoveMechanicView({1, 1}, tile);
    EXPECT_EQ(layer->TileCount(), c.tiles);
    EXPECT_EQ(shadow->TileCount(), c.shadows);
    // A filler layer has twice the resolution of the board, so cell (1, 1) starts at tile (2, 2)
    // and its neighbour (2, 1) at (4, 2). Without the filler, tile and cell coordinates are the
    // same.
    if (c.filler) {
        EXPECT_FALSE(layer->HasTile({2, 2, 0}));
        EXPECT_TRUE(layer->HasTile({4, 2, 0}));
    } else {
        EXPECT_FALSE(layer->HasTile({1, 1, 0}));
        EXPECT_TRUE(layer->HasTile({2, 1, 0}));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BoardTileMechanics,
                         ::testing::Values(TileCase{"FillerWithShadow", true, ShadowType::Default, 4, 4},
                                           TileCase{"FillerWithoutShadow", true, ShadowType::None, 4, 0},
                                           TileCase{"CellWithShadow", false, ShadowType::Default, 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each piece is taken away after a successful build. The calls that then miss it log their message
// once and return, so play can go on.
TEST(BoardView, MissingPiecesAreReportedWithTheirTexts) {
    BoardViewScene board(RectangleLevel(0, 0, 1, 0));
    board.Build();
    Engine::Log::LogCapture log;
    // A template without a Highlight layer.
    board.view->SetTilemapLayers({});
    board.view->HighlightCell({0, 0}, HighlightType::Player);
    EXPECT_EQ(log.Count("Tilemap layer 'Highlight' not found!"), 1);
    // This mechanic was never placed on the board, so the removal finds no view at (1, 0) and
    // reports the mechanic together with the cell.
    auto stranger = std::make_shared<FlagMechanic>(CellMechanicProperty::Visible);
    board.view->RemoveMechanicView({1, 0}, stranger);
    EXPECT_EQ(log.Count("Unable to remove mechanic " + stranger->ToString() + " view from cell at (1, 0)"),
              1);
    board.view->SetEffects({});
    board.view->PlayEffect({}, BoardEffectType::HammerSwing);
    EXPECT_EQ(log.Count("Effect HammerSwing not defined in QuillonBoardView"), 1);
}

// Bot has a tile of its own, different from the one the binding test expects for Player. None has
// no tile, and painting it must clear what Bot left behind.
TEST(BoardView, HighlightPaintsTheConfiguredTileAndClearsForATypeWithout) {
    BoardViewScene board(RectangleLevel(0, 0, 1, 0));
    board.Build();
    auto layer = board.Layer(TilemapLayersID::Highlight);
    board.view->HighlightCell({1, 0}, HighlightType::Bot);
    EXPECT_EQ(layer->GetTile({1, 0, 0}), BoardTemplates::HighlightTile(false));
    board.view->HighlightCell({1, 0}, HighlightType::None);
    EXPECT_FALSE(layer->HasTile({1, 0, 0}));
}

// Covers three faults: a tile mechanic without tile data, an empty set of layers, and an
// impossible board size. The first two must also name the culprit in the exception text, so that a
// broken setup can be traced.
TEST(BoardView, ConfigurationFaultsFailTheBuildNamingWhatIsMissing) {
    {
        BoardViewScene board(RectangleLevel(0, 0, 1, 0));
        board.Cell({0, 0})->AddMechanic(std::make_shared<FlagMechanic>(CellMechanicProperty::TileMechanic));
        try {
            board.Build();
            // FAIL records the failure and leaves the test, so reaching it means that Build
            // returned without throwing.
            FAIL() << "a tile mechanic without tile data was drawn";
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(typeid(FlagMechanic).name()), std::string::npos)
                << error.what();
        }
    }
    {
        BoardViewScene board(RectangleLevel(0, 0, 1, 0));
        // The layers are emptied before Build here, so the missing Board layer stops the build
        // with an exception instead of a log message.
        board.view->SetTilemapLayers({});
        try {
            board.Build();
            FAIL() << "a template without a Board layer built";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find("QuillonBoard"), std::string::npos) << error.what();
        }
    }
    BoardViewScene board(RectangleLevel(0, 0, 1, 0));
    // Each side is 1,048,576, so the area is 2 to the power of 40, more than a 32-bit int can
    // hold. The size must be rejected before anything is made from it, and the board stays
    // unbuilt.
    EXPECT_THROW(board.view->CreateBoard({1 << 20, 1 << 20}), std::invalid_argument);
    EXPECT_THROW(board.view->CreateBoard({-1, 2}), std::invalid_argument);
    EXPECT_FALSE(board.view->IsBuilt());
}

// Counts activations up and deactivations down, so 1 means active and 0 means that the two calls
// were balanced. The board can reach it because the view also implements the listener interface.
class FreezeView final : public MechanicView<FlagMechanic>, public IStopBotListener {
public:
    void ActivateStopBot() override { ++active; }
    void DeactivateStopBot() override { --active; }
    int active = 0;
};

// Two listening views stand at the ends of the row, so the sum is 2 after activation and 0 after
// deactivation. A board that stopped at the first listener would give 1.
TEST(BoardView, StopBotReachesEveryListeningViewOnTheBoard) {
    BoardViewScene board(RectangleLevel(0, 0, 2, 0));
    board.Build();
    std::vector<std::shared_ptr<FreezeView>> views;
    for (const Vec2Int cell : {Vec2Int{0, 0}, Vec2Int{2, 0}}) {
        auto view = Engine::Scene::GameObject::Create("Freeze")->AddComponent<FreezeView>();
        view->SetModel(std::make_shared<FlagMechanic>(CellMechanicProperty::Visible));
        board.view->AddCellMechanicView(cell, view);
        views.push_back(view);
    }
    // Here the board is handed the mechanic and not a ready view, so a view of another kind stands
    // between the two listeners.
    board.view->AddCellMechanicView(
        Vec2Int{1, 0},
        MechanicBoard::MechanicPtr(std::make_shared<FlagMechanic>(CellMechanicProperty::Visible)));
    board.view->ActivateStopBotView();
    EXPECT_EQ(views[0]->active + views[1]->active, 2);
    board.view->DeactivateStopBotView();
    EXPECT_EQ(views[0]->active + views[1]->active, 0);
}

// Every change is made on the mechanic board alone, and the view is only read. Adding, moving,
// highlighting and removing must each arrive through the binding, which takes part from Attach
// onwards.
TEST(BoardViewBinding, FollowsTheBoardAndSurvivesBeingDroppedByAnEarlierHandler) {
    BoardViewScene board(RectangleLevel(0, 0, 2, 0));
    auto mechanics = std::make_shared<MechanicBoard>(board.scene.context->Grid());
    auto binding = std::make_shared<BoardViewBinding>(board.view, mechanics);
    binding->Attach();
    auto item = std::make_shared<FlagMechanic>(CellMechanicProperty::Visible);
    mechanics->AddMechanic(item, {1, 0});
    ASSERT_EQ(board.view->GetCellView({1, 0})->Views().size(), 1u);
    mechanics->MoveMechanic(item, {1, 0}, {2, 0});
    EXPECT_TRUE(board.view->GetCellView({1, 0})->Views().empty());
    EXPECT_EQ(board.view->GetCellView({2, 0})->Views().size(), 1u);
    mechanics->HighlightCell({2, 0}, HighlightType::Player);
    EXPECT_EQ(board.Layer(TilemapLayersID::Highlight)->GetTile({2, 0, 0}),
              BoardTemplates::HighlightTile(true));
    mechanics->RemoveMechanic(item, {2, 0});
    EXPECT_TRUE(board.view->GetCellView({2, 0})->Views().empty());
}

// The first handler releases the binding while the added event is still being delivered. The
// binding must then be destroyed and must not act on that event, so the new mechanic gets no view.
TEST(BoardViewBinding, DroppedByItsOnlyOwnerInAnEarlierHandlerOfTheSameChange) {
    BoardViewScene board(RectangleLevel(0, 0, 1, 0));
    auto mechanics = std::make_shared<MechanicBoard>(board.scene.context->Grid());
    std::shared_ptr<BoardViewBinding> binding;
    // Added before the binding subscribes, so it runs first.
    mechanics->OnMechanicAdded().Add([&](const MechanicBoard::MechanicPtr&, Vec2Int) { binding.reset(); });
    binding = std::make_shared<BoardViewBinding>(board.view, mechanics);
    binding->Attach();
    // A weak pointer leaves the variable above as the only owner. It also shows whether a
    // subscription kept the binding alive.
    std::weak_ptr<BoardViewBinding> watch = binding;
    mechanics->AddMechanic(std::make_shared<FlagMechanic>(CellMechanicProperty::Visible), {1, 0});
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(board.view->GetCellView({1, 0})->Views().empty());
}

}  // namespace
