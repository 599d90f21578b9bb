/*
 * Drives the level editor's saga dialog through simulated clicks and checks the result over plain
 * HTTP on the development server. One game loop carries all asynchronous work: requests started by
 * the editor finish only while the test steps that loop, so each is followed by a wait. The server
 * is seeded with a group and two levels before the panels are created, so the dialog has levels to
 * merge into its list. After the first save, a separately made shell saves a third level, and the
 * dialog is opened again to show that it reads the stored list.
 */
#include <gtest/gtest.h>

#include <httplib.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Apps/Game/Composition/Tests/ComposedEditor.h"
#include "Apps/Game/Composition/Tests/DevServerRun.h"
#include "Game/CoreKernel/EditorState/GroupsLevelsManager.h"
#include "Game/CoreKernel/EditorState/MessageDialogs.h"
#include "Game/CoreKernel/LevelToolkit/LevelToolkit.h"
#include "Game/Quillon/LevelEditor/UI/Saga/EditorSagaLevelView.h"
#include "Game/Quillon/LevelEditor/UI/Saga/LevelsGroupEditorManager.h"
#include "Game/Quillon/LevelEditor/UI/Saga/LevelsGroupEditorModalWindow.h"
#include "Game/Quillon/LevelEditor/UI/TopNavbar.h"

namespace {

using Apps::Game::Composition::Testing::ComposedEditor;
using Apps::Game::Composition::Testing::ComposedGame;
using Apps::Game::Composition::Testing::ServerRun;
using ::Game::CoreKernel::LevelToolkit::LevelToolkit;
using ::Game::CoreKernel::LevelToolkit::Server::GroupMetadata;
using ::Game::CoreKernel::LevelToolkit::Server::LevelMetadata;
namespace Editor = ::Game::Quillon::LevelEditor;
using Json = nlohmann::ordered_json;

}  // namespace

// The composed editor's saga dialog against the development server: a fresh server's empty
// saga gains the designer's main levels; reordered, looped and graded in the rows and saved,
// the list is what the server then serves as the saga level's content; and a new main level
// the shell saves joins it at once.
TEST(EditorSagaTest, TheSagaEditorSavesItsListToTheDevelopmentServer) {
    ServerRun run("editor-saga");
    ComposedGame composed("editor-saga");
    auto& loop = composed.loop;
    ASSERT_TRUE(loop.StepUntil([&] { return composed.game->Started(); }));
    // Steps the loop until the task completes, then hands back its result. A timeout is recorded
    // with EXPECT because the ASSERT macros return void and cannot be used in a lambda that
    // returns a value. The result is read even after a timeout.
    auto await = [&](const auto& task) {
        EXPECT_TRUE(loop.StepUntil([&] { return task.IsCompleted(); }));
        return task.Result();
    };
    ComposedEditor editor(composed, run.server->Url("/levels"));
    await(editor.manager->Initialize());

    const std::string main = "main";
    ASSERT_TRUE(await(editor.source->CreateGroup(std::make_shared<GroupMetadata>(main)))->Success());
    for (const char* id : {"L1", "L2"}) {
        ASSERT_TRUE(await(editor.source->CreateLevel(std::make_shared<GroupMetadata>(main),
                                                     std::make_shared<LevelMetadata>(main, id)))
                        ->Success());
        ASSERT_TRUE(await(editor.source->Save(std::make_shared<LevelToolkit>(
                              main, id, std::string(R"({"Version":3,"Data":{"__type":"LevelData"}})"))))
                        ->Success());
    }

    editor.manager->CreatePanels(editor.panel.Root());
    const auto saga = editor.manager->SagaEditor();
    ASSERT_NE(saga, nullptr);
    ASSERT_TRUE(loop.StepUntil([&] { return !saga->IsLoading(); }));
    editor.Click(*editor.manager->TopBar()->Buttons().at("view-list-icon"));
    ASSERT_TRUE(saga->IsVisible());
    ASSERT_TRUE(loop.StepUntil([&] { return !saga->IsLoading(); }));
    ASSERT_TRUE(saga->SagaConfig().has_value()) << saga->StatusLabel().Text();
    auto levels = [&] {
        std::vector<std::string> ids;
        for (const auto& entry : saga->SagaConfig()->Entries) ids.push_back(entry.Level);
        return ids;
    };
    EXPECT_EQ(levels(), (std::vector<std::string>{"L1", "L2"}));
    EXPECT_TRUE(saga->SaveButton().EnabledSelf()) << "the merged list differs from the stored one";

    // Looks the row up afresh on each call, since a move changes which level an index shows. The
    // cast is to a reference, so a child of another type throws std::bad_cast rather than giving
    // null.
    auto row = [&](int index) -> Editor::UI::EditorSagaLevelView& {
        saga->EntryList().WorldBound();
        auto element = saga->EntryList().RowOf(index);
        EXPECT_NE(element, nullptr);
        return dynamic_cast<Editor::UI::EditorSagaLevelView&>(*element->ChildAt(0));
    };
    // Row 1 holds L2, so moving it up gives L2, L1. The edits below therefore use row 0 to reach
    // L2.
    editor.Click(row(1).MoveUpButton());
    EXPECT_EQ(levels(), (std::vector<std::string>{"L2", "L1"}));
    // Both entries start as looped with difficulty 0. The click turns the loop off for L2, the
    // dropdown sets its difficulty to 1, and L1 keeps its starting values; the JSON expected from
    // the server shows both.
    editor.Click(row(0).LoopButton());
    row(0).DifficultyDropdown().SetIndex(1);
    editor.Click(saga->SaveButton());
    // The dialog closes on the click itself, while the save may still be running, so a hidden
    // dialog is no proof that anything was stored.
    EXPECT_FALSE(saga->IsVisible());
    const auto sagaManager = editor.scope->Resolve<Editor::LevelsGroupEditorManager>();
    // A copy of the edited list, so the wait compares one fixed value with what the manager holds
    // as stored. Once no difference is left, the save has gone through.
    const auto edited = *saga->SagaConfig();
    ASSERT_TRUE(loop.StepUntil([&] { return !sagaManager->HasChanges(edited); }));
    EXPECT_EQ(sagaManager->LastError(), "");

    httplib::Client client("127.0.0.1", run.server->Port());
    const auto stored = client.Get("/levels/level?group=balance&level=saga_loop&version=1");
    // A request that got no answer converts to false, so this has to pass before the status is
    // read through the pointer.
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->status, 200);
    // Json is the ordered variant, whose objects compare as sequences. The order of the keys
    // within an entry therefore counts as well as their values.
    EXPECT_EQ(Json::parse(stored->body)["data"],
              Json::parse(R"({"Entries":[{"Level":"L2","IsLoop":false,"Difficulty":1},)"
                          R"({"Level":"L1","IsLoop":true,"Difficulty":0}]})"));

    // The shell's save of a new main level puts it at the saga's end at once.
    auto shell = editor.scope->Instantiate<::Game::CoreKernel::EditorState::GroupsLevelsManager>();
    auto told = std::make_shared<::Game::CoreKernel::EditorState::InfoModalWindow>(editor.panel.Root());
    shell->SetDialogs(
        std::make_shared<::Game::CoreKernel::EditorState::MessageModalWindow>(editor.panel.Root()), told);
    await(shell->LoadCatalog());
    // L1 is loaded first so that the shell has a level in hand, which the next call saves under
    // the new id L3.
    await(shell->LoadAndPopulate(main, "L1", ""));
    await(shell->SaveLevel(main, "L3"));
    // Gives a null value when the request fails or the status is not 200. Null never equals the
    // expected object, so the wait below simply asks again.
    const auto sagaOnServer = [&] {
        const auto answer = client.Get("/levels/level?group=balance&level=saga_loop&version=1");
        return answer && answer->status == 200 ? Json::parse(answer->body)["data"] : Json();
    };
    // L3 comes last with the loop on and difficulty 0, like any entry nobody has edited. L2 and L1
    // keep their earlier edits, so adding a level must not reset the list.
    const auto withL3 = Json::parse(R"({"Entries":[{"Level":"L2","IsLoop":false,"Difficulty":1},)"
                                    R"({"Level":"L1","IsLoop":true,"Difficulty":0},)"
                                    R"({"Level":"L3","IsLoop":true,"Difficulty":0}]})");
    EXPECT_TRUE(loop.StepUntil([&] { return sagaOnServer() == withL3; })) << sagaOnServer().dump();
    EXPECT_EQ(told->Model()->Message, "Save success!");
    told->Hide();

    // Shown again, the list is the stored one: nothing to save.
    editor.Click(*editor.manager->TopBar()->Buttons().at("view-list-icon"));
    ASSERT_TRUE(saga->IsVisible());
    ASSERT_TRUE(loop.StepUntil([&] { return !saga->IsLoading(); }));
    EXPECT_EQ(levels(), (std::vector<std::string>{"L2", "L1", "L3"}));
    EXPECT_FALSE(saga->SaveButton().EnabledSelf());
}
