#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Game/Quillon/LevelEditor/Mechanics/MechanicEditorWindow.h"
#include "Game/Quillon/LevelEditor/Tests/EditingFixture.h"

using namespace Game::Quillon;
using namespace Game::Quillon::LevelEditor;
using Engine::Scene::Vec2;
using Engine::Scene::Vec2Int;
using Engine::Scene::Vec3;

namespace {

class BoxWindowModel final : public MechanicEditorWindowModelOf<BoxMechanicData> {};

class BoxWindow final : public MechanicEditorWindowOf<BoxWindowModel> {
public:
    using MechanicEditorWindowOf::MechanicEditorWindowOf;
    // Runs as part of hiding, when a test has set it, so the test can act in the middle of a
    // close.
    std::function<void()> onHidden;

protected:
    void AfterHide() override {
        if (onHidden) onHidden();
    }
};

// A box editor whose property windows the test counts.
class WindowBoxEditor final : public DefaultMechanicEditor<BoxMechanic, BoxMechanicData>,
                              public IMechanicContextMenuProvider {
public:
    // Holds the windows in the order they were opened, and keeps them alive so that they can be
    // examined after the controller has let go of them. It is mutable because the method that
    // fills it is const.
    mutable std::vector<std::shared_ptr<BoxWindow>> made;
    std::shared_ptr<MechanicEditorWindowModel> GetContextMenuModel(
        const std::shared_ptr<Core::Json::JsonPolymorphicBase>& data) const override {
        auto model = std::make_shared<BoxWindowModel>();
        static_cast<MechanicEditorWindowModel&>(*model).SetData(data);
        return model;
    }
    std::shared_ptr<MechanicEditorWindow> GetContextMenuWindow(
        std::shared_ptr<Engine::UI::Elements::VisualElement> root) const override {
        made.push_back(std::make_shared<BoxWindow>(std::move(root)));
        return made.back();
    }
};

// Draws nothing; it counts Show and remembers the last position.
class Panel final : public IGoalsPanel {
public:
    int shown = 0;
    Vec3 position;
    void Show() override { ++shown; }
    void SetToPosition(Vec3 at) override { position = at; }
};

class PanelFactory final : public IGoalsPanelFactory {
public:
    // Create hands out this one panel, so a test can read it whenever the controller asked for it.
    std::shared_ptr<Panel> panel = std::make_shared<Panel>();
    std::shared_ptr<IGoalsPanel> Create(std::shared_ptr<Engine::UI::Elements::VisualElement>,
                                        Engine::Container::Container&) const override {
        return panel;
    }
};

// The box editor is the caller's own object, so the windows it makes can be reached through
// MenuBoard::box.
std::shared_ptr<LevelEditorViewConfig> Config(std::shared_ptr<WindowBoxEditor> box) {
    auto config = std::make_shared<LevelEditorViewConfig>();
    config->Objects.push_back({"EditorCellModel", std::string(EditorTemplates::Cell)});
    box->Icon.Shape = "Rounded";
    box->Template = std::string(EditorTemplates::Mechanic);
    config->MechanicEditors = {box, Testing::Editor<CoinMechanicEditor>("Circle"),
                               Testing::Editor<TankBotEditor>("Circle")};
    return config;
}

// Starts with a box and a coin on (1, 1), created in the order the menu is expected to list them.
struct MenuBoard : Testing::EditingBoard {
    // Config copies the pointer while the base is being built, and the move into box comes after,
    // since a base is initialised before the members. The pointer is therefore still set when
    // Config uses it.
    explicit MenuBoard(std::shared_ptr<WindowBoxEditor> editor = std::make_shared<WindowBoxEditor>())
        : EditingBoard(Config(editor)), box(std::move(editor)) {
        // The goals factory is bound before Start, and already exists because member initialisers
        // run before this body.
        container->Bind<IGoalsPanelFactory>().FromInstance(goals);
        Start();
        Panels();
        // The menu is kept inside this size, which the goals test relies on.
        panel.SetSize({1080.f, 1920.f});
        menu = manager->ContextMenu();
        modelEditor->CreateMechanic(typeid(BoxMechanic), {1, 1});
        modelEditor->CreateMechanic(typeid(CoinMechanic), {1, 1});
    }
    std::vector<std::string> Items() const {
        std::vector<std::string> items;
        auto& inner = menu->MenuWindow().InnerContainer();
        for (int i = 0; i < inner.ChildCount(); ++i)
            if (auto button = std::dynamic_pointer_cast<Engine::UI::Elements::Button>(inner.ChildAt(i)))
                items.push_back(button->Text());
        return items;
    }
    // Presses and releases at the button's centre, so layout and hit testing take part in the
    // choice. The first entry with that text is clicked; if there is none, the test is marked as
    // failed but runs on.
    void Choose(const std::string& item) {
        auto& inner = menu->MenuWindow().InnerContainer();
        for (int i = 0; i < inner.ChildCount(); ++i) {
            auto button = std::dynamic_pointer_cast<Engine::UI::Elements::Button>(inner.ChildAt(i));
            if (!button || button->Text() != item) continue;
            const Vec2 at = button->WorldBound().Center();
            panel.PointerDown(0, 0, at);
            panel.PointerUp(0, 0, at);
            // Leaves at once, because the click closes the menu this loop walks over.
            return;
        }
        ADD_FAILURE() << "no item " << item;
    }
    // The cell decides what the menu lists and ui decides where it stands; the two are
    // independent.
    void OpenAt(Vec2Int cell, Vec2 ui = {300.f, 400.f}) {
        PointAt(cell);
        menu->ShowContextMenu(ui);
    }
    // Looks the box up anew on each call, so it can be used just while (1, 1) still holds one.
    std::shared_ptr<BoxMechanicData> Box() const {
        return board().GetMechanic<BoxMechanic>({1, 1})->GetMechanicData<BoxMechanicData>();
    }
    const LevelModel& board() const { return *modelEditor->GetLevelModel(); }

    std::shared_ptr<WindowBoxEditor> box;
    std::shared_ptr<PanelFactory> goals = std::make_shared<PanelFactory>();
    std::shared_ptr<ContextMenuController> menu;
};

TEST(ContextMenuController, TheMenuListsGoalsAndTheMechanicsOnTheCellInTheLevelsOrder) {
    MenuBoard board;
    board.OpenAt({1, 1});
    EXPECT_EQ(board.Items(), (std::vector<std::string>{"Goals", "BoxMechanic", "CoinMechanic"}));
    board.OpenAt({0, 0});
    EXPECT_EQ(board.Items(), (std::vector<std::string>{"Goals"}));
    board.camera->GetTransform()->SetPosition({0.f, 0.f, 10.f});  // the ray misses the board
    board.OpenAt({1, 1});
    // Goals doesn't depend on the cell, so it stays when the pointer hits nothing.
    EXPECT_EQ(board.Items(), (std::vector<std::string>{"Goals"}));
}

TEST(ContextMenuController, AMechanicOpensAWindowOnItsRecordEachTimeAndOneWithoutANothing) {
    MenuBoard board;
    board.modelEditor->CreateMechanic(typeid(TankBot), {2, 2});
    board.OpenAt({1, 1});
    board.Choose("BoxMechanic");
    // A choice closes the menu, which is why each further pick opens it again.
    EXPECT_FALSE(board.menu->MenuWindow().IsShown());
    board.OpenAt({1, 1});
    board.Choose("BoxMechanic");
    board.OpenAt({1, 1});
    board.Choose("CoinMechanic");
    board.OpenAt({2, 2});
    board.Choose("TankBot");
    const auto windows = board.menu->OpenWindows();
    // Two picks of the same box give two windows, both on the one record; the coin and the bot add
    // none.
    ASSERT_EQ(windows.size(), 2u);
    ASSERT_EQ(board.box->made.size(), 2u);
    for (const auto& window : board.box->made) {
        EXPECT_TRUE(window->IsVisible());
        EXPECT_EQ(window->TypedModel()->Data(), board.Box());
    }
    // Open mechanic windows don't count as open windows for the manager.
    EXPECT_FALSE(board.manager->IsAnyWindowOpen());
}

TEST(ContextMenuController, GoalsOpensThePanelWhereTheMenuLastStood) {
    MenuBoard board;
    // x = 5000 is far off the 1080 wide panel, so the menu has to be moved in. The goals panel
    // must then appear at that corrected place, not at the requested one.
    board.OpenAt({1, 1}, {5000.f, 40.f});
    const Vec2 placed = board.menu->MenuWindow().LastPosition;
    EXPECT_LT(placed.x, 1080.f);
    board.Choose("Goals");
    EXPECT_EQ(board.goals->panel->shown, 1);
    EXPECT_EQ(board.goals->panel->position, Vec3(placed.x, placed.y, 0.f));
}

TEST(ContextMenuController, AWindowClosesWhenItsMechanicLeavesTheLevel) {
    struct Case {
        const char* name;
        std::function<void(MenuBoard&)> leave;
    };
    const std::vector<Case> cases = {
        {"mechanic erased",
         [](MenuBoard& b) {
             b.modelEditor->ClearMechanicsFromCell({1, 1});
         }},
        {"cell removed",
         [](MenuBoard& b) {
             b.modelEditor->RemoveCell({1, 1});
         }},
        {"level replaced",
         [](MenuBoard& b) { b.Await(b.manager->OpenLevel(std::make_shared<LevelData>())); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MenuBoard board;
        // The second box is the control: its window must stay open when just the first box goes.
        board.modelEditor->CreateMechanic(typeid(BoxMechanic), {2, 2});
        board.OpenAt({1, 1});
        board.Choose("BoxMechanic");
        board.OpenAt({2, 2});
        board.Choose("BoxMechanic");
        c.leave(board);
        ASSERT_EQ(board.box->made.size(), 2u);
        EXPECT_FALSE(board.box->made[0]->IsVisible());
        // The first two cases touch (1, 1) alone, while replacing the level takes the box on (2,
        // 2) away too.
        EXPECT_EQ(board.box->made[1]->IsVisible(), std::string(c.name) != "level replaced");
    }
}

TEST(ContextMenuController, AClosingWindowMayDropTheController) {
    MenuBoard board;
    board.OpenAt({1, 1});
    board.Choose("BoxMechanic");
    board.OpenAt({1, 1});
    board.Choose("BoxMechanic");
    // A second controller beside the board's own, using the same box editor: made[0] and made[1]
    // belong to the board's menu, made[2] and made[3] to this one.
    std::shared_ptr<ContextMenuController> only =
        board.container->Instantiate<ContextMenuController>(board.panel.Root());
    only->ShowMechanicWindow(board.board().GetMechanic<BoxMechanic>({1, 1}), {10.f, 10.f});
    only->ShowMechanicWindow(board.board().GetMechanic<BoxMechanic>({1, 1}), {10.f, 10.f});
    ASSERT_EQ(board.box->made.size(), 4u);
    // Gives up the test's hold on the controller while that controller is closing its windows; its
    // other window must still be closed.
    board.box->made[2]->onHidden = [&] { only.reset(); };
    board.modelEditor->RemoveCell({1, 1});
    EXPECT_EQ(only, nullptr);
    // One removed cell has to close all four windows, across both controllers.
    for (const auto& window : board.box->made) EXPECT_FALSE(window->IsVisible());
}

}  // namespace
