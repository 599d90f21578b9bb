/*
 * Drives the editor's bars, context menu and dialogs with pointer clicks and keys on a panel
 * without a window. A tool click or number key sets the brush mode in PaintManager, and the bottom
 * bar takes its marks and visible rows from that mode, so the tests look at both ends. PanelsBoard
 * adds what the panels need before the editor starts. The ShapeElement test stands apart and needs
 * no board.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Core/Quorrel/RequestService.h"
#include "Engine/Net/HttpClient.h"
#include "Game/CoreKernel/LevelToolkit/LevelServer.h"
#include "Game/Quillon/LevelEditor/Tests/EditingFixture.h"
#include "Game/Quillon/LevelEditor/UI/BottomNavbar.h"
#include "Game/Quillon/LevelEditor/UI/GoalsWidgetPanel.h"
#include "Game/Quillon/LevelEditor/UI/LevelSettingsModalWindow.h"
#include "Game/Quillon/LevelEditor/UI/Saga/LevelsGroupEditorModalWindow.h"
#include "Game/Quillon/LevelEditor/UI/ShapeElement.h"
#include "Game/Quillon/LevelEditor/UI/TopNavbar.h"
#include "Game/Quillon/Mechanics/Player/PlayerMechanic.h"

using namespace Game::Quillon;
using namespace Game::Quillon::LevelEditor;
using Engine::Input::InputEvent;
using Engine::Input::Key;
using Engine::Scene::Vec2;
using Engine::Scene::Vec2Int;
namespace El = Engine::UI::Elements;

namespace {

// The editor's panels on the shipped style sheet, with the goals widget behind the board's
// menu and a saga service whose server never answers.
struct PanelsBoard : Testing::EditingBoard {
    PanelsBoard() {
        container->Bind<IGoalsPanelFactory>().FromInstance(std::make_shared<UI::GoalsWidgetPanelFactory>());
        auto saga = std::make_shared<LevelsGroupEditorManager>();
        saga->Inject(std::make_shared<Game::CoreKernel::LevelToolkit::Server::LevelServer>(
            std::make_shared<Core::Quorrel::RequestService>(Engine::Net::HttpClient::Create()),
            "http://127.0.0.1:9/levels"));
        container->Bind<LevelsGroupEditorManager>().FromInstance(saga);
        // The last button, so the play test has a board it can play.
        config->MechanicEditors.push_back(Testing::Editor<PlayerMechanicEditor>("Circle"));
        // The order matters: the bindings and the extra editor must be in place before Start,
        // Panels needs the manager that Start resolves, and the bars are fetched once Panels has
        // built them.
        Start();
        Panels();
        top = manager->TopBar();
        bottom = manager->BottomBar();
    }
    // Hides EditingBoard::Click, which takes a grid cell. The press goes to a position, not to the
    // element, so whatever lies at its centre receives it; an element that is hidden or covered
    // can't be clicked this way.
    void Click(El::VisualElement& element) {
        const Vec2 at = element.WorldBound().Center();
        panel.PointerDown(0, 0, at);
        panel.PointerUp(0, 0, at);
    }
    void ClickTool(const std::string& icon) { Click(*bottom->Buttons().at(icon)); }
    // Read from the style class, so it tells what the bar shows, not what the paint manager holds.
    std::vector<std::string> Marked() const {
        std::vector<std::string> marked;
        for (const auto& [icon, button] : bottom->Buttons())
            if (button->ClassListContains("button-success")) marked.push_back(icon);
        return marked;
    }
    // Looks at the row's own style, not at its parents'.
    static bool Shown(El::VisualElement& row) { return row.Style().display != El::Display::None; }
    // Inside this struct the method hides the key type of the same name, hence the qualified
    // parameter. The release at the end makes a second press of the same key count as new.
    void Key(Engine::Input::Key key) const {
        auto& in = Engine::Input::Input::Instance();
        in.Enqueue(InputEvent::KeyPress(key));
        in.BeginFrame();
        input->Tick();
        in.Enqueue(InputEvent::KeyRelease(key));
        in.BeginFrame();
    }

    // These pointers share ownership of the bars, so a bar lives on here even after the manager
    // lets go of it.
    std::shared_ptr<UI::TopNavbar> top;
    std::shared_ptr<UI::BottomNavbar> bottom;
};

}  // namespace

TEST(EditorPanels, TheMenusGoalsShowsTheGoalsWidgetWhereTheMenuStood) {
    PanelsBoard board;
    auto goals = std::dynamic_pointer_cast<UI::GoalsWidgetPanel>(board.manager->ContextMenu()->GoalsPanel());
    ASSERT_NE(goals, nullptr);
    // An x of 5000 lies far outside the 1080-wide panel, so the menu can't stay where it was asked
    // for. LastPosition tells where it was really put.
    board.manager->ContextMenu()->ShowContextMenu({5000.f, 300.f});
    const Vec2 placed = board.manager->ContextMenu()->MenuWindow().LastPosition;
    auto& inner = board.manager->ContextMenu()->MenuWindow().InnerContainer();
    auto item = std::dynamic_pointer_cast<El::Button>(inner.ChildAt(0));
    ASSERT_NE(item, nullptr);
    ASSERT_EQ(item->Text(), "Goals");
    board.Click(*item);
    auto& widget = *goals->Widget();
    ASSERT_TRUE(widget.IsVisible());
    // For example, a widget 300 wide can start at 780 at most: a menu at 900 would put it at 780,
    // and one at 500 would leave it at 500.
    const auto frame = widget.WindowRoot().WorldBound();
    // Where the menu stood, moved in as far as the widget needs to fit the panel.
    EXPECT_NEAR(frame.x, std::min(placed.x, 1080.f - frame.width), 1.f);
    EXPECT_NEAR(frame.y, placed.y, 1.f);
    EXPECT_LE(frame.x + frame.width, 1080.f + 1.f);
    // The goals widget floats beside the work and holds no input back.
    EXPECT_FALSE(board.manager->IsAnyWindowOpen());
}

TEST(EditorPanels, TheTopBarOpensTheLevelSettingsAndTheSagaEditor) {
    PanelsBoard board;
    ASSERT_EQ(board.top->Buttons().size(), 2u);
    EXPECT_FALSE(board.manager->IsAnyWindowOpen());
    board.Click(*board.top->Buttons().at("settings-icon"));
    EXPECT_TRUE(board.manager->LevelSettings()->IsVisible());
    EXPECT_TRUE(board.manager->IsAnyWindowOpen());
    // Closed first, so that the next IsAnyWindowOpen can only be true because of the saga editor.
    board.manager->LevelSettings()->Hide();
    EXPECT_FALSE(board.manager->IsAnyWindowOpen());
    board.Click(*board.top->Buttons().at("view-list-icon"));
    EXPECT_TRUE(board.manager->SagaEditor()->IsVisible());
    EXPECT_TRUE(board.manager->IsAnyWindowOpen());
    // An open dialog holds the hotkeys back.
    board.Key(Key::Alpha1);
    // With no dialog open this key would switch to Cell, so None shows that it was held back.
    EXPECT_EQ(board.paint->GetBrushEditMode(), BrushEditMode::None);
}

TEST(EditorPanels, EachToolTogglesItsModeAndTheMarksAndRowsFollowTheMode) {
    PanelsBoard board;
    board.ClickTool("brush-icon");
    EXPECT_EQ(board.paint->GetBrushEditMode(), BrushEditMode::Cell);
    EXPECT_EQ(board.Marked(), std::vector<std::string>{"brush-icon"});
    // Choosing the active tool again switches it off instead of keeping it.
    board.ClickTool("brush-icon");
    EXPECT_EQ(board.paint->GetBrushEditMode(), BrushEditMode::None);
    EXPECT_TRUE(board.Marked().empty());

    board.ClickTool("marker-icon");
    EXPECT_EQ(board.paint->GetBrushEditMode(), BrushEditMode::Mechanics);
    EXPECT_TRUE(PanelsBoard::Shown(board.bottom->MechanicsPanel()));
    EXPECT_FALSE(PanelsBoard::Shown(board.bottom->DecorationsPanel()));
    // Goes straight from one mode to another, so the old row and mark must go as the new ones
    // appear.
    board.ClickTool("shopping-cart-icon");
    EXPECT_EQ(board.paint->GetBrushEditMode(), BrushEditMode::Walls);
    EXPECT_FALSE(PanelsBoard::Shown(board.bottom->MechanicsPanel()));
    EXPECT_TRUE(PanelsBoard::Shown(board.bottom->DecorationsPanel()));
    EXPECT_EQ(board.Marked(), std::vector<std::string>{"shopping-cart-icon"});
    board.ClickTool("eraser-icon");
    EXPECT_EQ(board.paint->GetBrushEditMode(), BrushEditMode::Clear);
    EXPECT_FALSE(PanelsBoard::Shown(board.bottom->DecorationsPanel()));

    // This button has no mode of its own: the eraser stays active and stays marked.
    board.ClickTool("blocks-icon");
    EXPECT_EQ(board.paint->GetBrushEditMode(), BrushEditMode::Clear);
    EXPECT_EQ(board.Marked(), std::vector<std::string>{"eraser-icon"});
}

TEST(EditorPanels, KeysOneTwoAndFourSwitchModesAndThreeDoesNothing) {
    PanelsBoard board;
    struct Case {
        Key key;
        BrushEditMode mode;
    };
    // The cases share one board and depend on their order. Key 3 expects the Clear that key 2 left
    // behind, and the second press of key 4 toggles Mechanics back to None.
    const std::vector<Case> cases = {{Key::Alpha1, BrushEditMode::Cell},
                                     {Key::Alpha2, BrushEditMode::Clear},
                                     {Key::Alpha3, BrushEditMode::Clear},
                                     {Key::Alpha4, BrushEditMode::Mechanics},
                                     {Key::Alpha4, BrushEditMode::None}};
    for (const auto& c : cases) {
        board.Key(c.key);
        EXPECT_EQ(board.paint->GetBrushEditMode(), c.mode) << static_cast<int>(c.key);
    }
}

TEST(EditorPanels, MechanicAndWallChoicesCountOnlyInTheirMode) {
    PanelsBoard board;
    // The small config's cherry spawner has no icon and so no button.
    const std::vector<const std::type_info*> offered = {&typeid(BoxMechanic), &typeid(CoinMechanic),
                                                        &typeid(AdPlaceLockMechanic),
                                                        &typeid(DecorationMechanic), &typeid(PlayerMechanic)};
    // An assert, because the loop below indexes both lists.
    ASSERT_EQ(board.bottom->Mechanics().size(), offered.size());
    // Compares the type_info objects, not their addresses, which may differ for the same type.
    for (std::size_t i = 0; i < offered.size(); ++i)
        EXPECT_EQ(*board.bottom->Mechanics()[i].first, *offered[i]);
    ASSERT_EQ(board.bottom->Decorations().size(), 10u);
    EXPECT_EQ(board.bottom->Decorations().back().first, DecorationType::DoubleHorizontal);

    // Coin comes second in the config's editor list.
    auto& coin = *board.bottom->Mechanics()[1].second;
    board.ClickTool("brush-icon");
    // Called directly instead of clicked, so the refusal has to come from the bar's handler and
    // not from a button that can't be reached.
    board.bottom->OnSelectMechanic(typeid(CoinMechanic));
    EXPECT_EQ(board.paint->LevelObjectType, nullptr);
    EXPECT_FALSE(coin.ClassListContains("mechanic-button__active"));

    board.ClickTool("marker-icon");
    board.Click(coin);
    // A null pointer means that no mechanic is chosen, so this must hold before it is read.
    ASSERT_NE(board.paint->LevelObjectType, nullptr);
    EXPECT_EQ(*board.paint->LevelObjectType, typeid(CoinMechanic));
    EXPECT_TRUE(coin.ClassListContains("mechanic-button__active"));
    EXPECT_FALSE(board.bottom->Mechanics()[0].second->ClassListContains("mechanic-button__active"));

    // The same rule the other way round: the mode is still Mechanics, so a wall choice is ignored.
    board.bottom->OnSelectDecoration(DecorationType::Wall03);
    EXPECT_FALSE(board.paint->Decoration.has_value());
    board.ClickTool("shopping-cart-icon");
    // The third entry, which the check below expects to be Wall03.
    auto& wall = *board.bottom->Decorations()[2].second;
    board.Click(wall);
    EXPECT_EQ(board.paint->Decoration, DecorationType::Wall03);
    EXPECT_TRUE(wall.ClassListContains("mechanic-button__active"));
    // A new mode keeps the choices.
    board.ClickTool("eraser-icon");
    EXPECT_EQ(*board.paint->LevelObjectType, typeid(CoinMechanic));
    EXPECT_EQ(board.paint->Decoration, DecorationType::Wall03);
}

TEST(EditorPanels, ThePlayButtonStartsThePlayTest) {
    PanelsBoard board;
    // The player mechanic needs a cell to stand on, so the cell is made first.
    board.modelEditor->GetOrCreateCell({0, 0});
    board.modelEditor->CreateMechanic(typeid(PlayerMechanic), {0, 0});
    board.Click(board.bottom->PlayButton());
    // The gateway just records the request, so the editor stays open and one entry means one
    // start.
    ASSERT_EQ(board.gateway->cores.size(), 1u);
}

TEST(EditorPanels, AModeChangeMayReplaceTheBarsWhileItIsAnnounced) {
    PanelsBoard board;
    // Kept by its own pointer, so the button can be clicked after its bar is gone.
    auto oldBrush = board.bottom->Buttons().at("brush-icon");
    std::weak_ptr<UI::BottomNavbar> old = board.bottom;
    // Without this the fixture would keep the bar alive and the expired check could not pass.
    board.bottom.reset();
    // Heard before the bar: the manager, the bar's only owner, builds new panels.
    auto replaced = std::make_shared<El::VisualElement>();
    // The new panels go into a root outside the board's panel, so the old button keeps its place
    // and the pointer can hit it again.
    auto listener = board.paint->OnBrushModeChanged.Connect([&] { board.manager->CreatePanels(replaced); });
    // The old bar handles this click and sets the mode; the listener then replaces that bar before
    // its handler has returned.
    board.Click(*oldBrush);
    EXPECT_TRUE(old.expired());
    EXPECT_EQ(board.paint->GetBrushEditMode(), BrushEditMode::Cell);
    // The old buttons and hotkeys stay in their trees and reach nothing.
    board.Click(*oldBrush);
    // Ends the listening, so the mode change from the next key doesn't build the panels once more.
    listener = {};
    board.Key(Key::Alpha2);
    EXPECT_NE(board.manager->BottomBar(), nullptr);
}

TEST(ShapeElement, TheFigureIsItsExtentInCellsOfAHundredOverTheLongerSide) {
    EXPECT_EQ(UI::ShapeElement::GetSize({}), Vec2Int(0, 0));
    // Both ends count: x runs from 2 to 4, which is 4 - 2 + 1 = 3 cells, and y from 3 to 3, which
    // is 1. Where the shape lies makes no difference.
    EXPECT_EQ(UI::ShapeElement::GetSize({{2, 3}, {4, 3}}), Vec2Int(3, 1));
    // An L in a 2 x 2 extent. The longer side has 2 cells, so each block gets 100 / 2 = 50 pixels.
    auto shape = UI::ShapeElement::Create({{0, 0}, {1, 0}, {1, 1}});
    EXPECT_TRUE(shape->ClassListContains("figure-container"));
    ASSERT_EQ(shape->ChildCount(), 1);
    auto& figure = *shape->ChildAt(0);
    EXPECT_EQ(figure.Style().width, El::Length::Px(100.f));
    EXPECT_EQ(figure.Style().height, El::Length::Px(100.f));
    ASSERT_EQ(figure.ChildCount(), 3);
    // The blocks keep the order of the cells, so this one is {1, 1}: one block from the left and
    // one up from the bottom, as y grows upwards.
    auto& corner = *figure.ChildAt(2);
    EXPECT_TRUE(corner.ClassListContains("block"));
    EXPECT_EQ(corner.Style().width, El::Length::Px(50.f));
    EXPECT_EQ(corner.Style().left, El::Length::Px(50.f));
    EXPECT_EQ(corner.Style().bottom, El::Length::Px(50.f));
    // With no cells the figure is still created, zero wide and without blocks, so callers may rely
    // on the first child being there.
    auto empty = UI::ShapeElement::Create({});
    EXPECT_EQ(empty->ChildAt(0)->ChildCount(), 0);
    EXPECT_EQ(empty->ChildAt(0)->Style().width, El::Length::Px(0.f));
}
