/*
 * Checks the level editor as a whole: opening and writing levels, painting with the pointer, the
 * context menu and play tests. Content goes in through Populate as a level record and comes out
 * through GetLevelData or LevelText, so many checks compare the written form before and after an
 * action. The board collects the messages meant for the user, and the gateway keeps the core
 * states that PlayLevel asks for. A level or a play test that is refused must leave the board as
 * it was.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "Game/CoreKernel/EditorState/State/LevelEditorState.h"
#include "Game/Interface/GameFlow/CoreStateParams.h"
#include "Game/Interface/GameFlow/EditorGameParams.h"
#include "Game/Interface/LevelEditor/ILevel.h"
#include "Game/Quillon/LevelEditor/Tests/EditingFixture.h"
#include "Game/Quillon/Mechanics/Box/BoxMechanic.h"
#include "Game/Quillon/Mechanics/Player/PlayerMechanic.h"

using namespace Game::Quillon;
using namespace Game::Quillon::LevelEditor;
using Engine::Scene::Vec2;
using Engine::Scene::Vec2Int;

namespace {

// A level held in memory whose group, ID and metadata stay empty, as only the content counts here.
// Data returns a reference into the record, so it is valid only while the record lives and until
// Update replaces the content.
class Record final : public Game::LevelEditor::ILevel {
public:
    explicit Record(Game::LevelEditor::LevelContent data) : _data(std::move(data)) {}
    const std::string& GroupID() const override { return _group; }
    const std::string& ID() const override { return _id; }
    const Game::LevelEditor::LevelContent& Data() const override { return _data; }
    const nlohmann::ordered_json& Meta() const override { return _meta; }
    void Update(Game::LevelEditor::LevelContent data, std::string, std::string) override {
        _data = std::move(data);
    }

private:
    std::string _group, _id;
    Game::LevelEditor::LevelContent _data;
    nlohmann::ordered_json _meta;
};

struct ManagerBoard : Testing::EditingBoard {
    // The player editor and the state context are in place before Start and Panels run, so that
    // what these create can already find both.
    ManagerBoard() {
        config->MechanicEditors.push_back(Testing::Editor<PlayerMechanicEditor>("Circle"));
        container->Bind<Game::CoreKernel::EditorState::LevelEditorStateContext>().FromInstance(stateContext);
        // Messages to the user land in told, where title and text can be compared. The lambda
        // holds a pointer to this board, so it must not be called once the board is gone.
        stateContext->ShowInfo = [this](const std::string& title, const std::string& message) {
            told.emplace_back(title, message);
        };
        Start();
        Panels();
    }
    // The player piece on a cell of its own, so the board can be played.
    void PlacePlayer(Vec2Int at) {
        modelEditor->GetOrCreateCell(at);
        modelEditor->CreateMechanic(typeid(PlayerMechanic), at);
    }
    // The content is a variant that can also be empty or plain text; std::get throws
    // std::bad_variant_access if it holds anything but JSON.
    nlohmann::ordered_json Written() {
        auto content = manager->GetLevelData();
        return std::get<nlohmann::ordered_json>(content);
    }
    // For content that is expected to open. The test of refused levels steps the loop itself,
    // since it needs the task to catch the error.
    void Populate(const std::string& text) { Await(manager->Populate(std::make_shared<Record>(text))); }

    // Member initialisers run before the constructor's body, so the context already exists when
    // the body binds it.
    std::shared_ptr<Game::CoreKernel::EditorState::LevelEditorStateContext> stateContext =
        std::make_shared<Game::CoreKernel::EditorState::LevelEditorStateContext>(nullptr);
    std::vector<std::pair<std::string, std::string>> told;
};

TEST(LevelEditorManager, TheEditorStartsOnAnEmptyLevelAndWritesItAsALevelFile) {
    ManagerBoard board;
    auto written = board.Written();
    // A record with no content at all must open as the same level the editor starts with.
    board.Await(board.manager->Populate(std::make_shared<Record>(std::monostate{})));
    EXPECT_EQ(board.Written(), written);
    EXPECT_EQ(written["Version"], 3);
    const auto& data = written["Data"];
    for (const char* key : {"Cells", "Mechanics", "ExternalMechanics", "Goals", "LevelTime", "BackgroundType",
                            "SpawnBotLockTimeBeforeEnd", "IsEarlyWin"})
        EXPECT_TRUE(data.contains(key)) << key;
    // A fresh level has no such key, while the level migrated from version 2 in the next test
    // does.
    EXPECT_FALSE(data.contains("EarlyWinRule"));
    EXPECT_TRUE(data["Cells"].empty());
    EXPECT_TRUE(data["Mechanics"].empty());
    EXPECT_EQ(data["LevelTime"], 30);
    EXPECT_EQ(data["SpawnBotLockTimeBeforeEnd"], 2);
    EXPECT_EQ(data["IsEarlyWin"], false);
}

TEST(LevelEditorManager, OlderLevelsOpenMigratedAndNewerOrForeignOnesLeaveTheBoard) {
    ManagerBoard board;
    // The older level has IsEarlyWin set to true. Once opened, it is written with the flag false
    // and an EarlyWinRule in its place, so the migration turns the flag into a rule. The position
    // "1;2" becomes cell (1, 2).
    board.Populate(R"({"Version":2,"Data":{"__type":"LevelData","IsEarlyWin":true,
        "Cells":[{"Position":"1;2"}]}})");
    auto written = board.Written();
    EXPECT_EQ(written["Version"], 3);
    EXPECT_TRUE(board.modelEditor->GetLevelModel()->HasCell({1, 2}));
    EXPECT_TRUE(written["Data"].contains("EarlyWinRule"));
    EXPECT_EQ(written["Data"]["IsEarlyWin"], false);

    struct Case {
        const char* content;
        const char* message;
    };
    // Each case fails for a different reason: a version above 3, no Data, a type name that is not
    // known, and text that is not JSON.
    const Case cases[] = {
        {R"({"Version":4,"Data":{"__type":"LevelData"}})",
         "Target level version [Version(3)] is lower than current level version [Version(4)]"},
        {R"({"Version":3})", "The content holds no level"},
        {R"({"Version":3,"Data":{"__type":"NoSuchLevel"}})", ""},
        {"not json", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        auto task = board.manager->Populate(std::make_shared<Record>(std::string(c.content)));
        ASSERT_TRUE(board.loop.StepUntil([&] { return task.IsCompleted(); }, 20));
        try {
            task.Result();
            ADD_FAILURE() << "opened";
        } catch (const std::exception& error) {
            // Looks for the expected text anywhere in the message, so wording around it does not
            // matter.
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
        // Checked after each case, because they share one board: a refused level that changed it
        // is then reported under its own case.
        EXPECT_TRUE(board.modelEditor->GetLevelModel()->HasCell({1, 2}));
        EXPECT_EQ(board.Written(), written);
    }
}

TEST(LevelEditorManager, TheSecondaryButtonOpensTheMenuAndPaintsNothing) {
    ManagerBoard board;
    // With the cell brush on, a press taken for the primary button would paint a cell, which the
    // count of 0 rules out.
    board.paint->SetBrushEditMode(BrushEditMode::Cell);
    board.PointAt({0, 0});
    board.panel.SetSize({1080.f, 1920.f});
    const Vec2 at{540.f, 960.f};
    // The first argument is the pointer and the second the button: 1 here, 0 for the strokes in
    // the next test. The point is the centre of the 1080 by 1920 panel.
    board.panel.PointerDown(0, 1, at);
    board.panel.PointerUp(0, 1, at);
    EXPECT_TRUE(board.manager->ContextMenu()->MenuWindow().IsShown());
    EXPECT_EQ(board.Cells(), 0u);
    EXPECT_FALSE(board.paint->Pressed());
}

TEST(LevelEditorManager, ALostCaptureOrAReleaseOffTheBoardEndsAStroke) {
    ManagerBoard board;
    board.paint->SetBrushEditMode(BrushEditMode::Cell);
    board.PointAt({0, 0});
    board.panel.SetSize({1080.f, 1920.f});
    board.panel.PointerDown(0, 0, {540.f, 960.f});
    ASSERT_TRUE(board.paint->Pressed());
    // Losing the capture has to end the stroke without any pointer-up. The cell painted by the
    // press stays, hence the count of 1.
    board.manager->Viewport()->ReleasePointer(0);
    EXPECT_FALSE(board.paint->Pressed());
    EXPECT_EQ(board.Cells(), 1u);

    // A release off the board reaches the viewport that holds the pointer.
    board.PointAt({1, 1});
    board.panel.PointerDown(0, 0, {540.f, 960.f});
    ASSERT_TRUE(board.paint->Pressed());
    board.panel.PointerUp(0, 0, {-50.f, -50.f});
    EXPECT_FALSE(board.paint->Pressed());
    // The capture must be given up with the stroke, or later pointer events would still go to the
    // viewport.
    EXPECT_FALSE(board.manager->Viewport()->HasPointerCapture(0));
}

TEST(LevelEditorManager, APlayTestWithoutALastLevelPlaysTheBoardUnnamed) {
    ManagerBoard board;
    board.PlacePlayer({0, 0});
    board.manager->PlayLevel();
    ASSERT_EQ(board.gateway->cores.size(), 1u);
    auto params = std::dynamic_pointer_cast<Game::Interface::GameFlow::EditorGameParams>(
        board.gateway->cores[0]->Params());
    ASSERT_NE(params, nullptr);
    EXPECT_EQ(params->GroupID, "");
    EXPECT_EQ(params->LevelID, "");
    // Parsed forms are compared, so spacing plays no part; the check after it requires the text to
    // be a single line.
    EXPECT_EQ(nlohmann::ordered_json::parse(params->LevelContent), board.Written());
    EXPECT_EQ(params->LevelContent.find('\n'), std::string::npos);
}

// The level-play state would fail to start such a board after the editor was left; the
// editor keeps it open and says why.
TEST(LevelEditorManager, ABoardThatCannotBePlayedIsRefusedWithItsReason) {
    ManagerBoard board;
    board.modelEditor->GetOrCreateCell({0, 0});
    board.modelEditor->CreateMechanic(typeid(BoxMechanic), {0, 0});
    // Taken before the attempt, so that a refusal that altered the board would show.
    const std::string left = board.manager->LevelText();
    board.manager->PlayLevel();
    EXPECT_TRUE(board.gateway->cores.empty());
    EXPECT_EQ(board.told, (std::vector<std::pair<std::string, std::string>>{
                              {"Play Test", "Level '(unsaved)' has no player piece"}}));
    EXPECT_EQ(board.manager->LevelText(), left);

    // Adding the player is all it takes: the same board now starts one core, and no second message
    // is told.
    board.PlacePlayer({1, 0});
    board.manager->PlayLevel();
    EXPECT_EQ(board.gateway->cores.size(), 1u);
    EXPECT_EQ(board.told.size(), 1u);
}

}  // namespace

namespace {

// Twenty play tests with edits between: each comes back (as the level state returns it) to
// the board it left, with no stroke left pressed.
TEST(LevelEditorManager, PlayTestsComeBackToTheBoardTheyLeft) {
    ManagerBoard board;
    board.PlacePlayer({4, 4});
    int differing = 0, pressed = 0;
    for (int i = 0; i < 20; ++i) {
        // Every third round clears and the others paint: of the 20 rounds, i = 2, 5, 8, 11, 14 and
        // 17 clear.
        board.paint->SetBrushEditMode(i % 3 == 2 ? BrushEditMode::Clear : BrushEditMode::Cell);
        // Each drag covers two neighbouring cells: i = 7 goes from (0, 1) to (1, 1). The columns
        // stay within -2 to 3 and the rows within -2 to 1, so the player at (4, 4) is never
        // cleared and the board stays playable.
        board.Drag({{i % 5 - 2, i % 4 - 2}, {i % 5 - 1, i % 4 - 2}});
        board.paint->SetBrushEditMode(BrushEditMode::None);
        if (i % 4 == 0) board.modelEditor->CreateMechanic(typeid(BoxMechanic), {i % 5 - 2, i % 4 - 2});
        const std::string left = board.manager->LevelText();
        board.manager->PlayLevel();
        const auto params = std::dynamic_pointer_cast<Game::Interface::GameFlow::EditorGameParams>(
            board.gateway->cores.back()->Params());
        board.Populate(params->LevelContent);
        // The comparison adds 0 or 1, so all rounds run and the totals tell how many went wrong.
        differing += board.manager->LevelText() != left;
        pressed += board.paint->Pressed();
    }
    std::printf("boards that differ after a play test: %d, strokes left pressed: %d\n", differing, pressed);
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(pressed, 0);
    // One core for each round. A refused play test would add none, and back() would then give the
    // board of an earlier round.
    EXPECT_EQ(board.gateway->cores.size(), 20u);
}

}  // namespace
