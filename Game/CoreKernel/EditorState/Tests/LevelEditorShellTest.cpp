/*
 * Runs a whole LevelEditorShell over the fixture's recording level source and checks what the top
 * bar, dialogs and levels panel show. A test builds an Editor, in most cases runs Start to bring a
 * level in, then clicks elements or awaits manager tasks. It then reads back the label, the calls
 * the source recorded or the state of a window. The last test leaves the shell aside and drives
 * the context menu controller on the same panel.
 */
#include <gtest/gtest.h>

#include "EditorFixture.h"
#include "Engine/Log/LogCapture.h"
#include "Game/CoreKernel/EditorState/ContextMenu/LevelEditorContextMenuController.h"
#include "Game/CoreKernel/EditorState/LevelEditorNavbarLevels.h"
#include "Game/CoreKernel/EditorState/LevelEditorShell.h"
#include "Game/CoreKernel/EditorState/LevelsPanelModalWindow.h"
#include "Game/CoreKernel/EditorState/LoadLevelModalWindow.h"
#include "Game/CoreKernel/EditorState/SaveLevelModalWindow.h"

using namespace EditorTesting;
using namespace Game::CoreKernel::EditorState;
using Strings = std::vector<std::string>;

namespace {

struct Editor : Shell {
    std::shared_ptr<LevelEditorShell> shell;
    explicit Editor(bool withEditor = true) : Shell(withEditor) {
        // Set before Start, which fetches this catalogue. G comes first, so index 0 in a group
        // list means G.
        source->groups = {{"G", {"L1", "L2"}}, {"H", {"M"}}};
        shell = LevelEditorShell::Build(*root, panel.Root());
    }
    void Start(std::string group = "", std::string level = "", std::string preview = "") {
        Run(shell->Start(group, level, preview));
    }
    std::string Label() const { return shell->Navbar().LevelName(); }
    // Presses and releases through the panel, so the element is found by position as with a real
    // pointer. The point is read once, before the press, because the press may move or destroy the
    // element.
    void Click(Engine::UI::Elements::VisualElement& e) {
        auto at = e.WorldBound().Center();
        panel.PointerDown(0, 0, at);
        panel.PointerUp(0, 0, at);
    }
};

}  // namespace

TEST(LevelEditorShellTest, TheTopBarNamesTheLevelBeingEdited) {
    Editor e;
    EXPECT_EQ(e.Label(), "Level Name | Group Name");
    e.Start("G", "L1");
    EXPECT_EQ(e.Label(), "G | L1");
    e.shell->LoadLevelClicked();
    EXPECT_EQ(e.shell->LoadDialog().SelectedLevel(), "L1");
    e.Click(e.shell->LoadDialog().NewLevelButton());
    EXPECT_EQ(e.Label(), "New unsaved level");
    e.shell->SaveLevelClicked();
    // A new level has no names yet, so the dialog opens with the same placeholders the bar showed
    // before the start.
    EXPECT_EQ(e.shell->SaveDialog().NewGroupName().Value(), "Group Name");
    EXPECT_EQ(e.shell->SaveDialog().LevelName().Value(), "Level Name");
    e.shell->SaveDialog().LevelName().SetValue("L3");
    // Picking the existing group 0 makes the save go to G, and the "Group Name" placeholder is not
    // used.
    e.shell->SaveDialog().Groups().SetIndex(0);
    e.Click(e.shell->SaveDialog().SaveButton());
    EXPECT_EQ(e.Label(), "G | L3");
    // The level entry has to be created before its content is saved, so the order of the two
    // writes matters.
    EXPECT_EQ(e.source->Writes(), (Strings{"CreateLevel G/L3", "Save G/L3"}));
    // The key is the text of the call as the source records it, so this one load fails and others
    // still work.
    e.source->refuse["Load G/L2"] = "";
    e.Run(e.manager->LoadCatalog());
    e.Run(e.shell->Manager()->LoadAndPopulate("G", "L2", ""));
    EXPECT_EQ(e.Label(), "G | L3");  // a refused load sends nothing
}

TEST(LevelEditorShellTest, APlayTestOfANewLevelComesBackAsANewLevel) {
    Editor e;
    // A board with neither group nor level: it is put on the editor unchanged, and the catalogue
    // is the single call made to the source.
    e.Start("", "", R"({"played":1})");
    EXPECT_EQ(e.Label(), "New unsaved level");
    EXPECT_EQ(e.editor->board, R"({"played":1})");
    EXPECT_EQ(e.source->calls, Strings{"GetCatalog"});
    EXPECT_FALSE(e.shell->MessageDialog().IsVisible());
}

TEST(LevelEditorShellTest, TheStartFetchesTheCatalogueThenLoadsTheRememberedLevel) {
    Editor e;
    e.prefs->SetString("LE_groupName", "H");
    e.prefs->SetString("LE_levelName", "M");
    // The gate holds the source's first answer back, which lets the test see Start still pending.
    e.source->gate = std::make_shared<Engine::Tasks::CompletionSource<>>();
    auto start = e.shell->Start("", "", "");
    EXPECT_FALSE(start.IsCompleted());
    auto gate = e.source->gate;
    // The source lets go of the gate before it is completed, so the later level load finds no gate
    // to wait on. The local copy keeps it alive until then.
    e.source->gate.reset();
    gate->TrySetResult();
    e.Run(std::move(start));
    EXPECT_EQ(e.source->calls, (Strings{"GetCatalog", "Load H/M"}));
    EXPECT_EQ(e.Label(), "H | M");
}

TEST(LevelEditorShellTest, TheLevelsPanelRedrawsAfterACatalogueChange) {
    Editor e;
    e.Start("H", "M");
    e.shell->LevelsPanelShow();
    EXPECT_EQ(e.shell->LevelsPanel().Groups().ActiveGroupID(), "H");
    // Data()[0] is G, so this copies L1 and L2 into H while the panel is open.
    e.Run(e.shell->Manager()->CopyToGroup(
        {e.shell->Manager()->Data()[0], e.shell->Manager()->Data()[0]->Levels()}, "H"));
    // H held M, and the two copies make 1 + 2 = 3 rows without a second LevelsPanelShow.
    EXPECT_EQ(e.shell->LevelsPanel().Groups().List().ItemCount(), 3);
}

TEST(LevelEditorShellTest, WithoutABoardNewLevelChangesNothing) {
    Engine::Log::LogCapture log;
    Editor e(false);
    e.Start("G", "L1");
    EXPECT_EQ(e.Label(), "G | L1");
    e.shell->NewLevelClicked();
    EXPECT_EQ(e.Label(), "G | L1");
    EXPECT_NE(e.shell->Manager()->CurrentLevel(), nullptr);
    // The click is turned down with a log entry naming the interface, and the current level stays
    // loaded.
    EXPECT_TRUE(log.Contains("ILevelEditorLocal"));
}

TEST(LevelEditorShellTest, TheCloseButtonMayDropTheWholeShell) {
    Editor e;
    e.Start("G", "L1");
    int exits = 0;
    // Weak, so that the test itself does not keep the shell alive.
    std::weak_ptr<LevelEditorShell> watch = e.shell;
    e.shell->OnExit = [&] {
        ++exits;
        // Drops the fixture's pointer from inside the shell's own callback, while the click is
        // still being delivered. Code that runs after OnExit must not rely on the shell still
        // being there.
        e.shell.reset();
    };
    e.Click(e.shell->Navbar().CloseButton());
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(watch.expired());
}

TEST(LevelEditorShellTest, OneContextMenuWindowPerKind) {
    struct Model final : Core::UISolution::ContextMenuModel {
        Engine::Scene::Vec2 at;
        Engine::Scene::Vec2 Position() const override { return at; }
        void SetPosition(Engine::Scene::Vec2 p) override { at = p; }
    };
    using Window = Core::UISolution::ContextMenuWindowOf<Model>;
    Editor e;
    auto host = e.root->Instantiate<ContextMenu::LevelEditorContextMenuController>();
    host->Initialize(e.panel.Root());
    // Initialize alone creates no widget root.
    EXPECT_FALSE(host->HasWidgetRoot());
    auto first = std::make_shared<Model>();
    auto second = std::make_shared<Model>();
    host->Show<Window>({1.f, 2.f, 0.f}, first);
    // The same window type is shown again with another model, and the count stays at 1 because
    // windows are kept per type, not per model.
    host->Show<Window>({3.f, 4.f, 0.f}, second);
    EXPECT_EQ(host->WindowCount(), 1u);
}
