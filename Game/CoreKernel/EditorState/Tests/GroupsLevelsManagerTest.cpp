/*
 * Runs the level manager's load, save, batch and group operations to completion on a Shell and
 * checks what they leave behind. The source records requests as plain strings such as "Save G/L1",
 * and a string entered in its refuse map makes that request fail with the mapped text. A test
 * therefore sets the catalogue and refusals first, runs an operation, then compares the request
 * list, events, dialog text, progress window and current level name. The request and event lists
 * are mostly compared whole, so an extra, missing or reordered entry fails just as a wrong one
 * does.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "EditorFixture.h"
#include "Engine/Device/DataFolder.h"
#include "Engine/Device/Files.h"
#include "Engine/Log/LogCapture.h"

using namespace EditorTesting;
using Game::CoreKernel::EditorState::GroupsLevelsManager;
using Strings = std::vector<std::string>;

namespace {

// The manager's events are matched by these exact strings, so a renamed event type fails here even
// if the manager still raises it at the right moment.
const char* Loaded = "GroupsLevelsEvent.LEVEL_LOADED";
const char* Saved = "GroupsLevelsEvent.LEVEL_SAVED";
const char* Refresh = "GroupsLevelsEvent.REFRESH";

}  // namespace

// Names are resolved in the order given, stored, then first in the catalogue. With G holding L1
// and L2 and nothing given or stored, the result is G/L1; with H and M2 stored, the same empty
// arguments give H/M2.
TEST(GroupsLevelsManagerTest, LoadingTakesGivenOrStoredNamesThenTheFirstLevel) {
    {
        SCOPED_TRACE("no names, no preferences: first group's first level");
        Shell s(true, "first");
        s.Catalog({{"G", {"L1", "L2"}}, {"H", {"M1"}}});
        s.source->contents["G/L1"] = R"({"a":1})";
        s.Run(s.manager->LoadAndPopulate("", "", ""));
        EXPECT_EQ(s.CurrentName(), "G/L1");
        EXPECT_EQ(s.editor->populated, Strings{"G/L1"});
        EXPECT_EQ(s.editor->board, R"({"a":1})");
        EXPECT_EQ(s.events->types, Strings{Loaded});
        EXPECT_FALSE(s.progress->IsVisible());
        // A level reached by fallback is not written to the preferences. If it were, the default
        // would turn into a stored choice and would win over a later change in the catalogue's
        // order.
        EXPECT_FALSE(s.prefs->HasKey(GroupsLevelsManager::GroupPreference));
    }
    {
        SCOPED_TRACE("the saga's reserved group listed first holds no board: the next group");
        Shell s(true, "reserved");
        s.Catalog({{"balance", {"saga_loop"}}, {"G", {"L1"}}});
        s.source->contents["G/L1"] = R"({"a":1})";
        s.Run(s.manager->LoadAndPopulate("", "", ""));
        EXPECT_EQ(s.CurrentName(), "G/L1");
    }
    {
        SCOPED_TRACE("given names are stored and outlast a restart");
        {
            // The inner block destroys the first shell before the second one is built under the
            // same name, so what the second one finds must have gone through the stored
            // preferences and not through live objects.
            Shell s(true, "stored");
            s.Catalog({{"G", {"L1", "L2"}}, {"H", {"M1", "M2"}}});
            s.Run(s.manager->LoadAndPopulate("H", "M2", ""));
            EXPECT_EQ(s.CurrentName(), "H/M2");
        }
        Shell again(true, "stored");
        // The keys are spelled out rather than taken from the manager's constants: changing them
        // would lose the names users have already stored. They are read before any load, so the
        // values can come from the earlier shell alone.
        EXPECT_EQ(again.prefs->GetString("LE_groupName"), "H");
        EXPECT_EQ(again.prefs->GetString("LE_levelName"), "M2");
        again.Catalog({{"G", {"L1", "L2"}}, {"H", {"M1", "M2"}}});
        again.Run(again.manager->LoadAndPopulate("", "", ""));
        EXPECT_EQ(again.CurrentName(), "H/M2");
    }
}

TEST(GroupsLevelsManagerTest, MissingOrRefusedLevelsAreLoggedAndTheBoardStays) {
    struct Case {
        const char* name;
        std::string group, level;
        // Empty means that no log line is checked for the row, not that the log must stay empty.
        std::string logged;
    };
    const std::vector<Case> cases = {
        {"missing group", "X", "L1", "[LevelEditor] There is no group with name X!"},
        {"missing level", "G", "Q", "[LevelEditor] There is no level Q in group G!"},
        {"refused load", "G", "L2", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Log::LogCapture log;
        Shell s(true, c.name);
        s.Catalog({{"G", {"L1", "L2"}}});
        // The refusal is set for all rows but matches the request for G/L2 alone; the first two
        // rows fail on the catalogue lookup.
        s.source->refuse["Load G/L2"] = "";
        s.Run(s.manager->LoadAndPopulate(c.group, c.level, ""));
        if (!c.logged.empty()) EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_TRUE(s.editor->populated.empty());
        EXPECT_TRUE(s.events->types.empty());
        EXPECT_FALSE(s.progress->IsVisible());
        EXPECT_EQ(s.CurrentName(), "none");
    }
}

// Content passed as the third argument takes the place of the stored content. The call list is
// checked instead of the write list, so even a read request for G/L1 would fail the test.
TEST(GroupsLevelsManagerTest, APreviewOpensWithoutARequest) {
    Shell s;
    s.Catalog({{"G", {"L1"}}});
    s.Run(s.manager->LoadAndPopulate("G", "L1", R"({"played":true})"));
    EXPECT_TRUE(s.source->calls.empty());
    EXPECT_EQ(s.CurrentName(), "G/L1");
    EXPECT_EQ(s.LastName(), "G/L1");
    EXPECT_EQ(s.editor->board, R"({"played":true})");
    EXPECT_EQ(s.events->types, Strings{Loaded});

    // Without ids the preview is a new unsaved level, whatever names are stored.
    s.Run(s.manager->LoadAndPopulate("", "", R"({"fresh":true})"));
    // The first preview had set both names to G/L1, so this load has to clear them. A name left
    // behind would let the new board pass for G/L1.
    EXPECT_EQ(s.CurrentName(), "none");
    EXPECT_EQ(s.LastName(), "none");
    EXPECT_EQ(s.editor->board, R"({"fresh":true})");
}

// The manager may take over the new name only after the editor has accepted the content. If it
// switched to G/L2 before populating, the old board would be shown under L2's name after the
// failure.
TEST(GroupsLevelsManagerTest, ContentThatDoesNotOpenLeavesTheLevelBeforeAndReports) {
    Shell s;
    s.Catalog({{"G", {"L1", "L2"}}});
    s.Run(s.manager->LoadAndPopulate("G", "L1", ""));
    // The first load has already raised LEVEL_LOADED; clearing it lets the later emptiness check
    // speak for the failed load alone.
    s.events->types.clear();
    s.editor->populateThrows = true;
    s.Run(s.manager->LoadAndPopulate("G", "L2", ""));
    EXPECT_EQ(s.CurrentName(), "G/L1");
    EXPECT_EQ(s.LastName(), "G/L1");
    EXPECT_TRUE(s.events->types.empty());
    EXPECT_FALSE(s.progress->IsVisible());
    EXPECT_EQ(s.InfoTitle(), "Load L2 from G");
    EXPECT_EQ(s.InfoText(), "The level format is newer than this editor");
    // A save now writes the board to L1, never over L2.
    s.editor->populateThrows = false;
    s.Run(s.manager->SaveLevel("G", "L1"));
    EXPECT_EQ(s.source->Writes(), Strings{"Save G/L1"});
}

// Appending adds the content of G/L2 to the open board without changing its identity: current
// name, last name and stored level all stay at L1, so the next start without names opens L1 again.
TEST(GroupsLevelsManagerTest, AppendingKeepsTheCurrentLevel) {
    Shell s;
    s.Catalog({{"G", {"L1", "L2"}}});
    s.Run(s.manager->LoadAndPopulate("G", "L1", ""));
    s.Run(s.manager->LoadAndAppend("G", "L2"));
    EXPECT_EQ(s.editor->appended, Strings{"G/L2"});
    EXPECT_EQ(s.CurrentName(), "G/L1");
    EXPECT_EQ(s.LastName(), "G/L1");
    EXPECT_EQ(s.prefs->GetString("LE_levelName"), "L1");
}

// A save is a chain of up to three requests: create the group if it is missing, create the level
// if it is missing, then write the content. For N/L9 all three are sent, for G/L9 the last two,
// and for G/L1 just the write. The order matters because the later requests name what the earlier
// ones create.
TEST(GroupsLevelsManagerTest, SavingCreatesWhatTheCatalogueLacks) {
    struct Case {
        const char* name;
        std::string group, level;
        Strings writes;
        // Follows the level, not the group: G/L9 counts as new although G already exists.
        bool isNew;
    };
    const std::vector<Case> cases = {
        {"new group", "N", "L9", {"CreateGroup N", "CreateLevel N/L9", "Save N/L9"}, true},
        {"new level", "G", "L9", {"CreateLevel G/L9", "Save G/L9"}, true},
        {"existing level", "G", "L1", {"Save G/L1"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Shell s;
        s.Catalog({{"G", {"L1"}}});
        s.Run(s.manager->SaveLevel(c.group, c.level));
        EXPECT_EQ(s.source->Writes(), c.writes);
        // The catalogue is fetched once at the end of the chain, not after each request, so the
        // three-step row also expects 1.
        EXPECT_EQ(s.source->Fetches(), 1);
        EXPECT_EQ(s.source->contents[c.group + "/" + c.level], s.editor->board);
        EXPECT_EQ(s.events->types, Strings{Saved});
        EXPECT_EQ(s.events->savedNew, std::vector<bool>{c.isNew});
        EXPECT_EQ(s.InfoTitle(), "Save Level " + c.level);
        EXPECT_EQ(s.InfoText(), "Save success!");
        EXPECT_FALSE(s.progress->IsVisible());
    }
    {
        SCOPED_TRACE("the dialog's defaults on an empty catalogue");
        Shell s;
        // With nothing in the catalogue the default texts are treated like other missing names and
        // sent unchanged, spaces included.
        s.Catalog({});
        s.Run(s.manager->SaveLevel("Group Name", "Level Name"));
        EXPECT_EQ(s.source->Writes(), (Strings{"CreateGroup Group Name", "CreateLevel Group Name/Level Name",
                                               "Save Group Name/Level Name"}));
    }
}

// The chain stops at the first refusal, and the dialog is titled after the step that failed. When
// "CreateLevel N/L" is refused, the group request has gone out but no save follows, and the title
// is "Create Level L" rather than "Save Level L".
TEST(GroupsLevelsManagerTest, ARefusedSaveReportsTheServersErrorText) {
    struct Case {
        const char* name;
        std::string refused;
        std::string logged, title;
    };
    const std::vector<Case> cases = {
        {"group", "CreateGroup N", "[LevelEditor] Failed to create N", "Create Group N"},
        {"level", "CreateLevel N/L", "[LevelEditor] Failed to create L in N", "Create Level L"},
        {"save", "Save N/L", "", "Save Level L"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Log::LogCapture log;
        Shell s;
        s.Catalog({});
        s.source->refuse[c.refused] = "quota exceeded";
        s.Run(s.manager->SaveLevel("N", "L"));
        if (!c.logged.empty()) EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_EQ(s.source->Writes().back(), c.refused);
        EXPECT_EQ(s.InfoTitle(), c.title);
        EXPECT_EQ(s.InfoText(), "quota exceeded");
        // A refusal ends the operation without a fetch or an event, also in the rows where an
        // earlier step of the chain went through.
        EXPECT_EQ(s.source->Fetches(), 0);
        EXPECT_TRUE(s.events->types.empty());
        EXPECT_FALSE(s.progress->IsVisible());
    }
}

// Unlike the save chain, a batch goes on after a refusal. It collects the refused levels' error
// texts, one per line, and fetches the catalogue once if at least one level succeeded.
TEST(GroupsLevelsManagerTest, BatchesReportEveryFailureAndRefreshOnlyAfterASuccess) {
    {
        SCOPED_TRACE("second of three refused");
        Shell s;
        s.Catalog({{"G", {"A", "B", "C"}}, {"T", {}}});
        // For a copy the refusal key carries the target group after the level, since the recorded
        // request has the form "CopyLevel G/B T".
        s.source->refuse["CopyLevel G/B T"] = "B exists";
        // An empty level list stands for the whole group here, as the three requests below show. T
        // is in the catalogue, so no group is created first.
        s.Run(s.manager->CopyToGroup(s.Choose("G", {}), "T"));
        EXPECT_EQ(s.source->Writes(), (Strings{"CopyLevel G/A T", "CopyLevel G/B T", "CopyLevel G/C T"}));
        EXPECT_EQ(s.InfoTitle(), "Copy Levels from : G to T");
        // The successful copies of A and C add nothing to the report; a single refusal leaves its
        // text and one line break.
        EXPECT_EQ(s.InfoText(), "B exists\n");
        EXPECT_EQ(s.source->Fetches(), 1);
        EXPECT_EQ(s.events->types, Strings{Refresh});
    }
    {
        SCOPED_TRACE("all refused");
        Shell s;
        s.Catalog({{"G", {"A", "B"}}});
        s.source->refuse["DeleteLevel G/A"] = "no A";
        s.source->refuse["DeleteLevel G/B"] = "no B";
        s.Run(s.manager->DeleteLevelsProcess(s.Choose("G", {})));
        EXPECT_EQ(s.InfoTitle(), "Delete Levels from : G");
        EXPECT_EQ(s.InfoText(), "no A\nno B\n");
        // Nothing changed on the source, so there is no reason to fetch again or to tell listeners
        // to refresh.
        EXPECT_EQ(s.source->Fetches(), 0);
        EXPECT_TRUE(s.events->types.empty());
    }
    {
        SCOPED_TRACE("rename pairs by position");
        Shell s;
        s.Catalog({{"G", {"A", "B"}}});
        // The first name goes to the first chosen level and the second to the next, so A becomes
        // lvl_0007 and B lvl_0008. Sorting either list on its own would break the pairing.
        s.Run(s.manager->RenameLevels(s.Choose("G", {}), {"lvl_0007", "lvl_0008"}));
        EXPECT_EQ(s.source->Writes(), (Strings{"RenameLevel G/A lvl_0007", "RenameLevel G/B lvl_0008"}));
        EXPECT_EQ(s.InfoText(), "Rename success!");
    }
}

// The target group has to exist before a level can be moved into it. If its creation is refused,
// the move ends there: no MoveLevel request is sent, A stays in G, and the dialog reports the
// group step instead of the batch.
TEST(GroupsLevelsManagerTest, MovingToAMissingGroupCreatesItFirst) {
    {
        Shell s;
        s.Catalog({{"G", {"A"}}});
        s.Run(s.manager->MoveToGroup(s.Choose("G", {}), "T"));
        EXPECT_EQ(s.source->Writes(), (Strings{"CreateGroup T", "MoveLevel G/A T"}));
        EXPECT_EQ(s.InfoText(), "Move success!");
    }
    {
        Engine::Log::LogCapture log;
        Shell s;
        s.Catalog({{"G", {"A"}}});
        s.source->refuse["CreateGroup T"] = "bad name";
        s.Run(s.manager->MoveToGroup(s.Choose("G", {}), "T"));
        EXPECT_EQ(s.source->Writes(), Strings{"CreateGroup T"});
        EXPECT_TRUE(log.Contains("[LevelEditor] Failed to create group T"));
        EXPECT_EQ(s.InfoTitle(), "Create Group T");
        EXPECT_EQ(s.InfoText(), "bad name");
    }
}

TEST(GroupsLevelsManagerTest, GroupOperations) {
    {
        SCOPED_TRACE("delete deletes each level, then the group, also after a refused level");
        Shell s;
        s.Catalog({{"G", {"A", "B"}}});
        s.source->refuse["DeleteLevel G/A"] = "locked";
        s.Run(s.manager->DeleteGroup(s.Choose("G", {})));
        // The refusal of A stops neither the deletion of B nor that of the group.
        EXPECT_EQ(s.source->Writes(), (Strings{"DeleteLevel G/A", "DeleteLevel G/B", "DeleteGroup G"}));
        // The levels' report stays on screen; the group's only replaces the model.
        EXPECT_EQ(s.info->MessageLabel().Text(), "locked\n");
        EXPECT_EQ(s.InfoTitle(), "Delete Group G");
        // One refresh comes from the level batch, where B succeeded, and one from the deletion of
        // the group itself.
        EXPECT_EQ(s.events->types, (Strings{Refresh, Refresh}));
        EXPECT_FALSE(s.progress->IsVisible());
    }
    struct Case {
        const char* name;
        // Takes the manager as a parameter because the loop builds a new shell for each run; a row
        // cannot be bound to one manager in advance.
        std::function<Task<void>(GroupsLevelsManager&)> run;
        // Serves twice: as the key that makes the request fail, and as the one request expected
        // whether or not it is refused.
        std::string refused, title, success;
    };
    const std::vector<Case> cases = {
        {"create", [](GroupsLevelsManager& m) { return m.CreateGroup("N"); }, "CreateGroup N",
         "Create Group N", "Create N\n success!"},
        {"rename", [](GroupsLevelsManager& m) { return m.RenameGroup("G", "H"); }, "RenameGroup G H",
         "Rename Group G", "Rename G to H\n success!"},
    };
    for (const auto& c : cases) {
        for (bool refuse : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (refuse ? " refused" : ""));
            Shell s;
            s.Catalog({{"G", {}}});
            if (refuse) s.source->refuse[c.refused] = "nope";
            s.Run(c.run(*s.manager));
            EXPECT_EQ(s.source->Writes(), Strings{c.refused});
            EXPECT_EQ(s.InfoTitle(), c.title);
            EXPECT_EQ(s.InfoText(), refuse ? "nope" : c.success);
            EXPECT_EQ(s.source->Fetches(), refuse ? 0 : 1);
            EXPECT_EQ(s.events->types, refuse ? Strings{} : Strings{Refresh});
        }
    }
}

// The names balance and saga_loop are reserved as source and as target, and the check comes before
// any write request. A level may not be called saga_loop even in an ordinary group such as G. A
// new operation that writes to the catalogue needs a row here.
TEST(GroupsLevelsManagerTest, TheSagaLevelAndGroupAreRefused) {
    const std::vector<std::pair<const char*, std::function<Task<void>(Shell&)>>> cases = {
        {"save to the group", [](Shell& s) { return s.manager->SaveLevel("balance", "x"); }},
        {"save as the level", [](Shell& s) { return s.manager->SaveLevel("G", "saga_loop"); }},
        {"rename the group", [](Shell& s) { return s.manager->RenameGroup("balance", "b2"); }},
        {"rename to the group", [](Shell& s) { return s.manager->RenameGroup("G", "balance"); }},
        {"delete the group", [](Shell& s) { return s.manager->DeleteGroup(s.Choose("balance", {})); }},
        {"move out", [](Shell& s) { return s.manager->MoveToGroup(s.Choose("balance", {}), "G"); }},
        {"copy in", [](Shell& s) { return s.manager->CopyToGroup(s.Choose("G", {}), "balance"); }},
        {"rename to the level",
         [](Shell& s) { return s.manager->RenameLevels(s.Choose("G", {}), {"saga_loop"}); }},
        {"delete levels", [](Shell& s) { return s.manager->DeleteLevelsProcess(s.Choose("balance", {})); }},
    };
    for (const auto& [name, run] : cases) {
        SCOPED_TRACE(name);
        Shell s;
        // Both groups exist, so a refusal cannot come from a failed lookup.
        s.Catalog({{"G", {"A"}}, {"balance", {"saga_loop"}}});
        s.Run(run(s));
        EXPECT_TRUE(s.source->Writes().empty());
        EXPECT_TRUE(s.info->IsVisible());
        // Matches just the part of the message shared by all rows, leaving the rest free to name
        // the operation or the item.
        EXPECT_NE(s.InfoText().find("is kept by the saga editor"), std::string::npos);
        EXPECT_FALSE(s.progress->IsVisible());
    }
}

// A second operation is refused at once rather than queued, and the block is lifted when the first
// one ends. The gate holds the first save in the middle of its request so that the two really
// overlap.
TEST(GroupsLevelsManagerTest, OneOperationAtATime) {
    Engine::Log::LogCapture log;
    Shell s;
    s.Catalog({{"G", {"A"}}});
    s.source->gate = std::make_shared<Engine::Tasks::CompletionSource<>>();
    // Called without Run on purpose: the save advances by itself as far as the gate and is left
    // pending there, with the progress window already shown.
    auto first = s.manager->SaveLevel("G", "A");
    EXPECT_TRUE(s.progress->IsVisible());
    auto second = s.manager->CreateGroup("N");
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_TRUE(
        log.Contains("[LevelEditor] Create Group N is refused: another catalogue operation is running"));
    // The local copy keeps the completion source alive once the member is reset. Without it, the
    // reset could drop the last reference before the waiting save is released.
    auto gate = s.source->gate;
    s.source->gate.reset();
    gate->TrySetResult();
    s.Run(std::move(first));
    // The refused CreateGroup left no request behind; it is sent when called again after the save
    // has ended.
    EXPECT_EQ(s.source->Writes(), Strings{"Save G/A"});
    EXPECT_FALSE(s.progress->IsVisible());
    s.Run(s.manager->CreateGroup("N"));
    EXPECT_EQ(s.source->Writes().back(), "CreateGroup N");
}

// Both kinds of save check for a board before doing anything else, so an empty catalogue does not
// lead to group or level creation either.
TEST(GroupsLevelsManagerTest, WithoutABoardNothingIsWritten) {
    Shell s(false);
    s.Catalog({});
    s.Run(s.manager->SaveLevel("G", "L"));
    s.Run(s.manager->SaveLevelLocal("G", "L"));
    EXPECT_TRUE(s.source->Writes().empty());
    EXPECT_EQ(s.InfoText(), "There is no board to save.");
}

TEST(GroupsLevelsManagerTest, LocalSavesWritePlainNamesUnderTheLevelsFolderOnly) {
    // The path is static state shared by the whole test program, which is why the test ends with
    // ResetPath; later tests would otherwise keep writing to this folder.
    Engine::Device::DataFolder::SetPath(Engine::Testing::ScratchFolder() / "local-data");
    {
        Shell s;
        // The group plays no part in a local save: the file is named after the level alone and
        // lies directly in Levels.
        s.Run(s.manager->SaveLevelLocal("ignored", "lvl_1"));
        const auto path = Engine::Device::DataFolder::Path() / "Levels" / "lvl_1.level";
        EXPECT_EQ(Engine::Device::Files::ReadText(path).value_or(""), s.editor->board);
        EXPECT_EQ(s.InfoTitle(), "Local Save lvl_1");
        EXPECT_EQ(s.InfoText(), "Saved to " + path.string());
        EXPECT_TRUE(s.source->Writes().empty());
    }
    // Covers an empty name, the parent folder, both kinds of path separator, an absolute path and
    // a control character. Joining "/etc/x" to a folder with std::filesystem would discard the
    // folder altogether, so the name has to be checked before the path is built.
    for (const std::string& bad : std::vector<std::string>{"", "..", "a/b", "/etc/x", "a\\b", "a\nb"}) {
        SCOPED_TRACE(bad);
        Shell s;
        s.Run(s.manager->SaveLevelLocal("G", bad));
        EXPECT_TRUE(s.info->IsVisible());
        EXPECT_EQ(s.InfoTitle(), "Local Save " + bad);
    }
    // Counted after the refused names, so a file or folder that one of them had created inside the
    // data folder would raise the total. The iterator returns folders as well as files.
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& e :
         std::filesystem::recursive_directory_iterator(Engine::Device::DataFolder::Path())) {
        ++files;
    }
    EXPECT_EQ(files, 2u);  // Levels/ and lvl_1.level
    Engine::Device::DataFolder::ResetPath();
}

TEST(GroupsLevelsManagerTest, NewLevelForgetsTheCurrentLevel) {
    Shell s;
    s.Catalog({{"G", {"L1"}}});
    s.Run(s.manager->LoadAndPopulate("G", "L1", ""));
    s.manager->NewLevel();
    EXPECT_EQ(s.CurrentName(), "none");
    EXPECT_EQ(s.LastName(), "none");
    // The editor records group and level joined by a slash, so a lone slash means that both were
    // empty.
    EXPECT_EQ(s.editor->populated.back(), "/");
    EXPECT_TRUE(s.manager->IsNewLevel());
    // A new level raises the same event as a loaded one, so listeners need no separate case for
    // it.
    EXPECT_EQ(s.events->types.back(), "GroupsLevelsEvent.LEVEL_LOADED");
}
