/*
 * Drives the catalogue dialogs with pointer clicks and checks what reaches the in-memory level
 * source. Each test fills the catalogue, shows a dialog, clicks its buttons and compares the
 * recorded calls, such as "MoveLevel G/A T", with the expected ones. With no gate set on the
 * source its calls finish within the click, so results are read on the next line.
 */
#include <gtest/gtest.h>

#include "EditorFixture.h"
#include "Engine/Device/DataFolder.h"
#include "Game/CoreKernel/EditorState/LevelsPanelModalWindow.h"
#include "Game/CoreKernel/EditorState/LoadLevelModalWindow.h"
#include "Game/CoreKernel/EditorState/RenameModalWindow.h"
#include "Game/CoreKernel/EditorState/SaveLevelModalWindow.h"
#include "Game/CoreKernel/EditorState/SelectGroupModalWindow.h"

using namespace EditorTesting;
using namespace Game::CoreKernel::EditorState;
using namespace Engine::UI::Elements;
using Strings = std::vector<std::string>;

namespace {

// The shell with every catalogue dialog on its panel.
struct Dialogs : Shell {
    // The Shell base is constructed first, so the panel and manager exist when these initialisers
    // use them. On the way out the dialogs go before Shell's destructor tears the container down.
    std::shared_ptr<YesNoModalWindow> yesNo = std::make_shared<YesNoModalWindow>(panel.Root());
    std::shared_ptr<RenameModalWindow> rename = std::make_shared<RenameModalWindow>(panel.Root());
    std::shared_ptr<SelectGroupModalWindow> select =
        std::make_shared<SelectGroupModalWindow>(panel.Root(), manager);
    std::shared_ptr<SaveLevelModalWindow> save =
        std::make_shared<SaveLevelModalWindow>(panel.Root(), manager);
    std::shared_ptr<LoadLevelModalWindow> load =
        std::make_shared<LoadLevelModalWindow>(panel.Root(), manager);
    std::shared_ptr<LevelsPanelModalWindow> levels =
        std::make_shared<LevelsPanelModalWindow>(panel.Root(), manager);

    // The levels panel borrows these three windows, so a test can watch the same instances that
    // the panel opens.
    Dialogs() { levels->SetDialogs(yesNo, rename, select); }
    // Presses and releases at the element's centre through the panel, so the click takes the path
    // of user input instead of calling a handler. The element must already be laid out.
    void Click(VisualElement& e) {
        auto at = e.WorldBound().Center();
        panel.PointerDown(0, 0, at);
        panel.PointerUp(0, 0, at);
    }
    void Close(Core::UISolution::ModalWindow& w) { Click(*w.Header().Q("close-button")); }
};

}  // namespace

TEST(EditorDialogsTest, RenamingNumbersTheLevelsInTheOrderOfChoosing) {
    Dialogs d;
    d.Catalog({{"G", {"A", "B", "C"}}});
    d.levels->Show("G");
    // Indices 2, 0, 1 are C, A, B. With 7 as the first number, C becomes lvl_0007, A lvl_0008 and
    // B lvl_0009, padded to four digits.
    d.levels->Groups().List().SetSelection({2, 0, 1});
    d.Click(d.levels->RenameButton());
    ASSERT_TRUE(d.rename->IsVisible());
    EXPECT_TRUE(d.rename->NumberField().Visible());
    d.Click(d.rename->ApplyButton());  // empty name: stays open, calls nothing
    EXPECT_TRUE(d.rename->IsVisible());
    d.rename->NameField().SetValue("lvl");
    d.rename->NumberField().SetValue(7);
    d.Click(d.rename->ApplyButton());
    EXPECT_FALSE(d.rename->IsVisible());
    EXPECT_EQ(d.source->Writes(),
              (Strings{"RenameLevel G/C lvl_0007", "RenameLevel G/A lvl_0008", "RenameLevel G/B lvl_0009"}));

    // One level: the name alone, no number field.
    std::vector<Strings> heard;
    d.rename->Show([&](const Strings& names) { heard.push_back(names); }, 1, "old");
    EXPECT_FALSE(d.rename->NumberField().Visible());
    EXPECT_EQ(d.rename->NameField().Value(), "old");
    d.Click(d.rename->ApplyButton());
    d.rename->Show([&](const Strings& names) { heard.push_back(names); }, 1, "x");
    // Closing must not call the second callback, so heard still holds just the applied "old".
    d.Close(*d.rename);
    EXPECT_EQ(heard, (std::vector<Strings>{{"old"}}));
}

TEST(EditorDialogsTest, TheLoadDialogListsTheNewestFirstAndFiltersBySubstring) {
    Dialogs d;
    d.Catalog({{"G", {"lvl_1", "lvl_2", "Lvl_3", "x"}}, {"H", {"h1", "h2"}}, {"balance", {"saga_loop"}}});
    d.load->Show("G", "lvl_2");
    // The "balance" group is in the catalogue but is not offered for loading.
    EXPECT_EQ(d.load->GroupsDropdown().Choices(), (Strings{"G", "H"}));
    EXPECT_EQ(d.load->LevelsDropdown().Choices(), (Strings{"x", "Lvl_3", "lvl_2", "lvl_1"}));
    EXPECT_EQ(d.load->SelectedLevel(), "lvl_2");
    struct Case {
        const char* text;
        Strings shown;
        std::string selected;
    };
    // The cases run in turn on one dialog. The match is case-sensitive, so "lvl" leaves out Lvl_3
    // and "LVL" finds nothing. Clearing the text selects the first entry, x, and does not return
    // to lvl_2.
    for (const auto& c : std::vector<Case>{{"lvl", {"lvl_2", "lvl_1"}, "lvl_2"},
                                           {"", {"x", "Lvl_3", "lvl_2", "lvl_1"}, "x"},
                                           {"LVL", {}, ""}}) {
        SCOPED_TRACE(c.text);
        d.load->SearchField().SetValue(c.text);
        EXPECT_EQ(d.load->LevelsDropdown().Choices(), c.shown);
        EXPECT_EQ(d.load->SelectedLevel(), c.selected);
    }
    // Index 1 is H. Changing the group also clears the search text, which was still "LVL" and
    // would have hidden both levels.
    d.load->GroupsDropdown().SetIndex(1);
    EXPECT_EQ(d.load->LevelsDropdown().Choices(), (Strings{"h2", "h1"}));
    EXPECT_EQ(d.load->SelectedLevel(), "h2");
    EXPECT_EQ(d.load->SearchField().Value(), "");
    // Loading closes the dialog, makes the level current and fills the board exactly once.
    d.Click(d.load->LoadButton());
    EXPECT_FALSE(d.load->IsVisible());
    EXPECT_EQ(d.CurrentName(), "H/h2");
    EXPECT_EQ(d.editor->populated, Strings{"H/h2"});
}

TEST(EditorDialogsTest, ClosingTheGroupSelectionMovesAndCopiesNothing) {
    Dialogs d;
    d.Catalog({{"G", {"A"}}, {"T", {}}, {"balance", {"saga_loop"}}});
    d.levels->Show("G");
    d.levels->Groups().SelectAll();
    // Both actions ask through the same window, so each is opened and closed in turn before the
    // log is checked.
    for (auto* button : {&d.levels->MoveButton(), &d.levels->CopyButton()}) {
        d.Click(*button);
        ASSERT_TRUE(d.select->IsVisible());
        EXPECT_EQ(d.select->Groups().Choices(), (Strings{"G", "T"}));
        d.Close(*d.select);
    }
    EXPECT_TRUE(d.source->Writes().empty());
    d.Click(d.levels->MoveButton());
    // Index 1 is T, the answer that lets the pending move of A go ahead.
    d.select->Groups().SetIndex(1);
    d.Click(d.select->ReturnButton());
    EXPECT_EQ(d.source->Writes(), Strings{"MoveLevel G/A T"});
}

TEST(EditorDialogsTest, TheSaveDialogOffersTheDefaultNames) {
    {
        Dialogs d;
        d.Catalog({{"G", {"A"}}, {"H", {}}});
        // With no group or level given, the first group is preselected and the two text fields get
        // their default names.
        d.save->Show("", "");
        EXPECT_EQ(d.save->LevelName().Value(), "Level Name");
        EXPECT_EQ(d.save->NewGroupName().Value(), "Group Name");
        EXPECT_EQ(d.save->Groups().Value(), "G");
        d.Close(*d.save);
        d.save->Show("H", "A");
        EXPECT_EQ(d.save->Groups().Value(), "H");
        EXPECT_EQ(d.save->NewGroupName().Value(), "H");
        EXPECT_EQ(d.save->LevelName().Value(), "A");
        d.save->LevelName().SetValue("lvl_9");
        // A local save writes to the data folder, so it is pointed at scratch space for this one
        // click and put back at once.
        Engine::Device::DataFolder::SetPath(Engine::Testing::ScratchFolder() / "dialog-data");
        d.Click(d.save->LocalSaveButton());
        Engine::Device::DataFolder::ResetPath();
        EXPECT_EQ(d.InfoTitle(), "Local Save lvl_9");
        // rfind with position 0 tests for the prefix only; the rest of the text depends on the
        // folder.
        EXPECT_EQ(d.InfoText().rfind("Saved to ", 0), 0u);
    }
    {
        Dialogs d;
        d.Catalog({});
        d.save->Show("", "");
        // With no group to choose, the name typed for a new one counts, here its default.
        EXPECT_EQ(d.save->ChosenGroup(), "Group Name");
        d.Click(d.save->SaveButton());
        EXPECT_FALSE(d.save->IsVisible());
        // The order matters: the group has to exist before the level, and the level before its
        // content is saved.
        EXPECT_EQ(d.source->Writes(), (Strings{"CreateGroup Group Name", "CreateLevel Group Name/Level Name",
                                               "Save Group Name/Level Name"}));
    }
}

TEST(EditorDialogsTest, TheLevelsPanelKeepsItsGroupAcrossChangesWhileItExists) {
    Dialogs d;
    d.Catalog({{"G", {"A"}}, {"H", {"B", "C"}}});
    d.levels->Show("H");
    EXPECT_EQ(d.levels->Groups().ActiveGroupID(), "H");
    EXPECT_EQ(d.levels->Groups().List().ItemCount(), 2);
    // An empty id list chooses every level of G, so A joins B and C and the count goes from 2 to
    // 3.
    d.Run(d.manager->CopyToGroup(d.Choose("G", {}), "H"));
    d.levels->Refresh();
    EXPECT_EQ(d.levels->Groups().ActiveGroupID(), "H");
    EXPECT_EQ(d.levels->Groups().List().ItemCount(), 3);
    // H is no longer in the catalogue after this, so the panel falls back to the first group, G.
    d.Run(d.manager->RenameGroup("H", "H2"));
    d.levels->Refresh();
    EXPECT_EQ(d.levels->Groups().ActiveGroupID(), "G");
    // A fetch that works comes first, so the failed one after it has a filled catalogue to empty.
    d.Run(d.manager->LoadCatalog());
    d.source->catalogFails = true;
    d.Run(d.manager->LoadCatalog());
    d.levels->Refresh();
    EXPECT_EQ(d.levels->Groups().ActiveGroupID(), "");
    EXPECT_EQ(d.levels->Groups().List().ItemCount(), 0);
    d.Click(d.levels->DeleteGroupButton());  // no active group: nothing
    EXPECT_FALSE(d.yesNo->IsVisible());
}

TEST(EditorDialogsTest, DeletionsAskFirst) {
    Dialogs d;
    d.Catalog({{"G", {"1", "2", "3", "4", "5"}}, {"E", {}}});
    d.levels->Show("G");
    d.Click(d.levels->DeleteButton());  // nothing selected: nothing
    EXPECT_FALSE(d.yesNo->IsVisible());
    d.Click(d.levels->DeleteGroupButton());
    EXPECT_EQ(d.yesNo->Model()->Title, "Delete Group G");
    // The question for a group with levels names it and counts them; an empty group gets the short
    // one checked further down.
    EXPECT_EQ(d.yesNo->MessageLabel().Text(), "G is not Empty!\nGroup Delete G and 5 levels?");
    d.Click(d.yesNo->NoButton());
    EXPECT_TRUE(d.source->Writes().empty());
    // The panel lists levels in catalogue order, so index 3 is level "4".
    d.levels->Groups().List().SetSelection({3});
    d.Click(d.levels->DeleteButton());
    EXPECT_EQ(d.yesNo->Model()->Title, "Important Decision");
    EXPECT_EQ(d.yesNo->MessageLabel().Text(), "Delete selected levels?");
    d.Click(d.yesNo->YesButton());
    EXPECT_EQ(d.source->Writes(), Strings{"DeleteLevel G/4"});
    d.levels->Refresh();
    d.levels->Groups().Dropdown().SetIndex(1);
    d.Click(d.levels->DeleteGroupButton());
    EXPECT_EQ(d.yesNo->MessageLabel().Text(), "Are you sure?");
    d.Click(d.yesNo->YesButton());
    // The log already holds the level's deletion, so only the last entry is compared.
    EXPECT_EQ(d.source->Writes().back(), "DeleteGroup E");
}

TEST(EditorDialogsTest, AnAnswerAfterThePanelIsGoneStillReachesTheManager) {
    Dialogs d;
    d.Catalog({{"G", {"A"}}});
    d.levels->Show("G");
    d.Click(d.levels->AddGroupButton());
    std::weak_ptr<LevelsPanelModalWindow> watch = d.levels;
    // The rename window stays open in d.rename while its opener is destroyed; expired() proves
    // that the waiting callback does not keep the panel alive.
    d.levels.reset();
    EXPECT_TRUE(watch.expired());
    d.rename->NameField().SetValue("N");
    d.Click(d.rename->ApplyButton());
    EXPECT_EQ(d.source->Writes(), Strings{"CreateGroup N"});
}
