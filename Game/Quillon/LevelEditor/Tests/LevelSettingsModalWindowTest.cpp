/*
 * Tests the level settings window by working its fields and buttons on a UI page, with a real
 * model editor behind it. Width and height wait in their fields until Save passes them to the
 * editor, while the other settings go straight into the open level's record. Showing the window,
 * or loading a level while it is visible, fills the fields again from the open level. The tests
 * set values, then save or close, and read the result from the level record or from the bounds of
 * the written cells.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/UISolution/Tests/KitPage.h"
#include "Game/Quillon/LevelEditor/LevelModelEditor.h"
#include "Game/Quillon/LevelEditor/Tests/EditorBoardFixture.h"
#include "Game/Quillon/LevelEditor/UI/LevelSettingsModalWindow.h"
#include "Game/Quillon/Model/EarlyWinRule.h"

using namespace Game::Quillon;
using namespace Game::Quillon::LevelEditor;
using Game::Quillon::LevelEditor::UI::LevelSettingsModalWindow;
namespace El = Engine::UI::Elements;

namespace {

// The settings window over a kit page and the board's model editor (an 11 x 11 field).
struct SettingsBoard : Testing::EditorBoard {
    SettingsBoard() {
        container->Bind<LevelModelEditor>().AsSingle();
        Views();
        editor = container->Resolve<LevelModelEditor>();
        window = std::make_unique<LevelSettingsModalWindow>(page.panel.Root(), editor);
    }
    // A width x height board about the origin.
    std::shared_ptr<LevelData> Load(int width, int height, int levelTime = 30, int lock = 2) {
        auto level = std::make_shared<LevelData>();
        // Starts at minus half the size with integer division: a width of 6 gives x from -3 to 2,
        // and a width of 3 gives -1 to 1. A size of 0 leaves the level without cells.
        for (int x = 0; x < width; ++x)
            for (int y = 0; y < height; ++y)
                level->Cells.push_back(CellData{{x - width / 2, y - height / 2}});
        level->LevelTime = levelTime;
        level->SpawnBotLockTimeBeforeEnd = lock;
        // The level is shared with the editor and not moved away, so the returned pointer shows
        // what the window writes later.
        auto task = editor->CreateFrom(level);
        // EXPECT_TRUE is used because ASSERT_TRUE cannot stand in a function that returns a value.
        EXPECT_TRUE(loop.StepUntil([&] { return task.IsCompleted(); }, 10));
        task.Result();
        return level;
    }
    // Measures the cells the model would write, not the values in the window's fields, so it shows
    // whether a resize really took place.
    Engine::Scene::Vec2Int Board() const {
        const auto size = editor->GetLevelModel()->GetData()->GridBounds().Size;
        return {size.x, size.y};
    }
    void Close() { page.Click(*window->Header().Q("close-button")); }

    // Declared before the window so that it is destroyed after it, since the window is built on
    // this page's root.
    KitPage page;
    std::shared_ptr<LevelModelEditor> editor;
    std::unique_ptr<LevelSettingsModalWindow> window;
};

}  // namespace

TEST(LevelSettingsWindow, ShowsTheBoardAndResizesItOnlyBySave) {
    SettingsBoard b;
    b.Load(6, 8);
    b.window->Show();
    EXPECT_EQ(b.window->Header().Q<El::Label>("title")->Text(), "Level Settings");
    std::vector<std::string> labels{b.window->WidthField().LabelElement()->Text(),
                                    b.window->HeightField().LabelElement()->Text()};
    labels.push_back(b.window->BackgroundField().LabelElement()->Text());
    labels.push_back(b.window->LevelTimeField().LabelElement()->Text());
    labels.push_back(b.window->SpawnLockField().LabelElement()->Text());
    labels.push_back(b.window->EarlyWinField().LabelElement()->Text());
    labels.push_back(b.window->SaveButton().Text());
    EXPECT_EQ(labels, (std::vector<std::string>{"Width", "Height", "Background:", "Level Time:",
                                                "Spawn Bot Lock Time:", "Early Win Rule:", "Save"}));
    EXPECT_EQ(b.window->EarlyWinField().Choices(),
              (std::vector<std::string>{"None", "EarlyWinFullFillRule", "EarlyWinRule"}));
    EXPECT_EQ(b.window->BackgroundField().Choices(),
              (std::vector<std::string>{"Blue", "Yellow", "Green", "Violet"}));

    EXPECT_EQ(b.window->WidthField().Value(), 6);
    EXPECT_EQ(b.window->HeightField().Value(), 8);
    EXPECT_EQ(b.window->EarlyWinField().Value(), "None");
    // A copy of the cell pointers. Saving with the size unchanged has to leave the very same cell
    // objects, so equal positions would not be enough.
    const auto cells = b.editor->GetLevelModel()->CellModels().ToVector();
    b.page.Click(b.window->SaveButton());
    EXPECT_FALSE(b.window->IsVisible());
    EXPECT_EQ(b.editor->GetLevelModel()->CellModels().ToVector(), cells);

    b.window->Show();
    // Closing drops the typed width: the board stays at 6 x 8, and the next Show reads 6 again.
    // Only the Save further down makes it 7 x 8.
    b.window->WidthField().SetValue(7);
    b.Close();
    EXPECT_EQ(b.Board(), (Engine::Scene::Vec2Int{6, 8}));
    b.window->Show();
    EXPECT_EQ(b.window->WidthField().Value(), 6);
    b.window->WidthField().SetValue(7);
    b.page.Click(b.window->SaveButton());
    EXPECT_EQ(b.Board(), (Engine::Scene::Vec2Int{7, 8}));
}

TEST(LevelSettingsWindow, TheOtherValuesAreWrittenAtOnce) {
    SettingsBoard b;
    auto level = b.Load(3, 3);
    b.window->Show();
    // The chosen index is the stored value, so the second choice, "Yellow", writes 1.
    b.window->BackgroundField().SetIndex(1);
    EXPECT_EQ(level->BackgroundType, 1);
    b.window->LevelTimeField().SetValue(45);
    b.window->SpawnLockField().SetValue(5);
    EXPECT_EQ(level->LevelTime, 45);
    EXPECT_EQ(level->SpawnBotLockTimeBeforeEnd, 5);
    b.window->EarlyWinField().SetValue("EarlyWinRule");
    // Kept to compare with the rule of the next level, which has to be the same object and not
    // merely one of the same class.
    const auto rule = level->CustomWinRule;
    ASSERT_NE(std::dynamic_pointer_cast<EarlyWinRule>(rule), nullptr);
    // Closing does not take back these values, unlike a typed width or height.
    b.Close();
    EXPECT_EQ(level->LevelTime, 45);

    // The same instance serves every level; "None" clears it.
    auto next = b.Load(3, 3);
    b.window->Show();
    b.window->EarlyWinField().SetValue("EarlyWinRule");
    EXPECT_EQ(next->CustomWinRule, rule);
    b.window->EarlyWinField().SetValue("None");
    EXPECT_EQ(next->CustomWinRule, nullptr);
}

TEST(LevelSettingsWindow, TheSizeIsKeptBetweenOneAndTheField) {
    struct Case {
        int typed, kept;
    };
    // Every case starts from a fresh 6 x 8 board. The upper limit is the width of the field, 11,
    // so 100000 becomes 11, while 0 and -3 become 1.
    for (const Case c : {Case{0, 1}, Case{-3, 1}, Case{100000, 11}, Case{11, 11}}) {
        SCOPED_TRACE(c.typed);
        SettingsBoard b;
        b.Load(6, 8);
        b.window->Show();
        b.window->WidthField().SetValue(c.typed);
        b.window->HeightField().SetValue(c.typed);
        // The limit is applied when the value is set, before Save, so the field already shows the
        // size that will be used.
        EXPECT_EQ(b.window->WidthField().Value(), c.kept);
        b.page.Click(b.window->SaveButton());
        EXPECT_EQ(b.Board(), (Engine::Scene::Vec2Int{c.kept, c.kept}));
    }
}

TEST(LevelSettingsWindow, EveryShowingAndALoadWhileShownFillTheFieldsFromTheOpenLevel) {
    SettingsBoard b;
    // An empty level is shown as 0 x 0. The lower limit of 1 holds for typed values, not for
    // values filled in from the level.
    b.Load(0, 0);
    b.window->Show();
    EXPECT_EQ(b.window->WidthField().Value(), 0);
    EXPECT_EQ(b.window->HeightField().Value(), 0);
    EXPECT_EQ(b.window->LevelTimeField().Value(), 30);
    b.Close();

    // Loaded while the window is closed; the fields are checked after the next Show.
    b.Load(4, 5, 60, 7);
    b.window->Show();
    EXPECT_EQ(b.window->LevelTimeField().Value(), 60);
    EXPECT_EQ(b.window->SpawnLockField().Value(), 7);
    EXPECT_EQ(b.window->WidthField().Value(), 4);

    // The window is still open here, so the load itself has to refresh the fields without another
    // Show.
    b.Load(2, 3, 90, 1);
    EXPECT_EQ(b.window->LevelTimeField().Value(), 90);
    EXPECT_EQ(b.window->SpawnLockField().Value(), 1);
    EXPECT_EQ(b.window->HeightField().Value(), 3);
    // A typed size that was not saved does not resize the next level.
    b.window->WidthField().SetValue(9);
    // The load overwrites the typed 9 with the new level's width of 2. If the old text stayed, the
    // Save below would widen a level it was not meant for.
    b.Load(2, 3);
    b.page.Click(b.window->SaveButton());
    EXPECT_EQ(b.Board(), (Engine::Scene::Vec2Int{2, 3}));
}

TEST(LevelSettingsWindow, AWindowDestroyedByAnEarlierLoadHandlerIsNotRefreshed) {
    SettingsBoard b;
    b.Load(2, 2);
    // The fixture's window is dropped first, so that the handler below is connected before the
    // load handler of the new window. The order matters: the window has to be gone before its own
    // turn comes.
    b.window.reset();
    auto dropWindow = b.editor->OnLevelLoaded.Connect([&] { b.window.reset(); });
    b.window = std::make_unique<LevelSettingsModalWindow>(b.page.panel.Root(), b.editor);
    b.window->Show();
    // The window is destroyed while the loaded event is still being raised. The load must
    // nevertheless finish, which the 3 x 3 board confirms.
    b.Load(3, 3);
    EXPECT_EQ(b.window, nullptr);
    EXPECT_EQ(b.Board(), (Engine::Scene::Vec2Int{3, 3}));
}
