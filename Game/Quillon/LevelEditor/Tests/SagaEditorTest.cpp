/*
 * Drives the saga list's manager and its modal window against a loopback level server, then checks
 * the merged list, the rows shown and the requests the server saw. Each test first scripts the
 * server's answers, since a load or a new window sends its requests from them, and then steps the
 * loop until the asynchronous work has ended. The fixture holds the one manager that the window
 * and the test share, so a save made through the window can be checked on the manager. The last
 * two tests draw the dialog in a hidden window and compare sampled pixels and layout bounds.
 */
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Core/Events/EventDispatcher.h"
#include "Core/Events/EventLayer.h"
#include "Core/UISolution/Tests/KitPage.h"
#include "Engine/Container/Container.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Testing/ScreenshotFrame.h"
#include "Engine/UI/Elements/StyleSheet.h"
#include "Engine/UI/Elements/UIDocument.h"
#include "Engine/UI/EventSystem.h"
#include "Game/CoreKernel/EditorState/GroupsLevelsEvent.h"
#include "Game/CoreKernel/EditorState/ReservedLevels.h"
#include "Game/CoreKernel/LevelToolkit/Tests/LevelServerFixture.h"
#include "Game/Quillon/LevelEditor/Editing/LevelEditorManager.h"
#include "Game/Quillon/LevelEditor/Editing/PaintManager.h"
#include "Game/Quillon/LevelEditor/Tests/DrawnEditorFixture.h"
#include "Game/Quillon/LevelEditor/UI/BottomNavbar.h"
#include "Game/Quillon/LevelEditor/UI/Saga/LevelsGroupEditorManager.h"
#include "Game/Quillon/LevelEditor/UI/Saga/LevelsGroupEditorModalWindow.h"
#include "Game/Quillon/LevelEditor/UI/TopNavbar.h"

using namespace Game::Quillon;
using namespace Game::Quillon::LevelEditor;
using Game::CoreKernel::LevelToolkit::Server::LevelServer;
using Game::Interface::Levels::Difficulty;
using Game::Quillon::LevelEditor::UI::EditorSagaLevelView;
using Game::Quillon::LevelEditor::UI::LevelsGroupEditorModalWindow;
using Json = nlohmann::json;
using Outcome = LevelsGroupEditorManager::SaveOutcome;

namespace {

// Saves are counted and looked up by this path. It differs from "/levels/level", which serves the
// stored content, so a read never counts as a save.
const char* SavePath = "/levels/level/save";

// The manager against a loopback level server whose catalogue holds the saga level and a
// default group of the given levels, and whose saga level stores `stored`.
class SagaTest : public LevelServerTest {
protected:
    // The base goes first because the manager's level server is built from the request service and
    // from the address of the running server.
    void SetUp() override {
        LevelServerTest::SetUp();
        manager = std::make_shared<LevelsGroupEditorManager>();
        manager->Inject(std::make_shared<LevelServer>(requests, server.Base()));
    }
    // Released from the user down to the used: the window holds the manager, and the manager talks
    // through the client and server that the base takes down last.
    void TearDown() override {
        window.reset();
        manager.reset();
        LevelServerTest::TearDown();
    }
    // Scripts the catalogue answer; each flag leaves one piece out so that one lookup fails.
    // `sagaLevel` matters only while `sagaGroup` is true. For example, Catalog({"B"}, true, false)
    // answers with a "balance" group that has no levels and a "main" group holding B.
    void Catalog(const std::vector<std::string>& main, bool sagaGroup = true, bool sagaLevel = true,
                 bool mainGroup = true) {
        Json groups = Json::array();
        if (sagaGroup) {
            Json levels = Json::array();
            if (sagaLevel) levels.push_back({{"groupID", "balance"}, {"levelID", "saga_loop"}});
            groups.push_back({{"groupID", "balance"}, {"levels", levels}});
        }
        if (mainGroup) {
            Json levels = Json::array();
            for (const auto& id : main) levels.push_back({{"groupID", "main"}, {"levelID", id}});
            groups.push_back({{"groupID", "main"}, {"levels", levels}});
        }
        server.Answer("/levels", {200, Json{{"data", groups}}.dump()});
    }
    // `data` is pasted into the body as it is, so it has to be JSON text by itself, such as null,
    // a quoted string or the object that Saga builds. Plain unquoted words would make the whole
    // answer unreadable.
    void Stored(const std::string& data) {
        server.Answer("/levels/level", {200, R"({"data":)" + data + "}"});
    }
    // Builds stored content in the server's form: {"B", false, 2} becomes an entry with Level "B",
    // IsLoop false and Difficulty 2. The difficulty goes in as a number, and no entries at all
    // still give an object with an empty "Entries" array.
    static std::string Saga(const std::vector<std::tuple<std::string, bool, int>>& entries) {
        Json list = Json::array();
        for (const auto& [level, loop, difficulty] : entries)
            list.push_back({{"Level", level}, {"IsLoop", loop}, {"Difficulty", difficulty}});
        return Json{{"Entries", list}}.dump();
    }
    // Yields an empty optional when a lookup fails, so callers test the result before they read
    // entries from it.
    std::optional<LevelsGroupRemoteData> Load() { return Await(manager->LoadSagaConfig()); }
    // Each pass gives the HTTP client its turn before it steps the loop, so requests move on while
    // a test waits. The result tells whether the condition came true, which is why callers assert
    // on it.
    template <class Done>
    bool Until(Done done) {
        return Engine::Runtime::StepUntil(done, [&] {
            client->Wait(20);
            loop.Step();
        });
    }
    // The data of the last save the server saw.
    Json LastSaved() const {
        // Later matches overwrite earlier ones, so the newest save wins. With no save seen the
        // result stays a JSON null.
        Json saved;
        for (const auto& seen : server.Seen())
            if (seen.path == SavePath) saved = Json::parse(seen.body)["data"];
        return saved;
    }
    // Waits twice, because making the window already starts a load and showing it can start
    // another. After this a test may read the list and click rows.
    void OpenWindow() {
        window = std::make_unique<LevelsGroupEditorModalWindow>(page.panel.Root(), manager);
        ASSERT_TRUE(Until([&] { return !window->IsLoading(); }));
        window->Show();
        ASSERT_TRUE(Until([&] { return !window->IsLoading(); }));
    }
    // The entry view is the first child of the list's row, and a child of another class makes the
    // cast throw std::bad_cast. Tests call this anew for each access instead of keeping the
    // reference across an edit.
    EditorSagaLevelView& Row(int index) {
        // The returned rectangle is dropped: the call is made for its effect on the list and has
        // to come before the row is looked up.
        window->EntryList().WorldBound();
        auto row = window->EntryList().RowOf(index);
        EXPECT_NE(row, nullptr);
        return dynamic_cast<EditorSagaLevelView&>(*row->ChildAt(0));
    }
    // Needs a loaded list, since the window's config is empty after a failed load.
    std::vector<std::string> Levels() const {
        std::vector<std::string> levels;
        for (const auto& entry : window->SagaConfig()->Entries) levels.push_back(entry.Level);
        return levels;
    }

    // Declared before the window, which is built under this page's root, so that members destroyed
    // in reverse order leave the panel standing longer than the window.
    KitPage page;
    std::shared_ptr<LevelsGroupEditorManager> manager;
    std::unique_ptr<LevelsGroupEditorModalWindow> window;
};

}  // namespace

// The names are spelled in two classes, and the fixture's catalogue writes them out a third time
// as "balance", "saga_loop" and "main". A change in one place alone would leave the groups
// unfound.
TEST(SagaNames, TheReservedNamesAreTheShellsOwn) {
    using Reserved = Game::CoreKernel::EditorState::ReservedLevels;
    EXPECT_EQ(BalanceConstants::BALANCE_GROUP_ID, Reserved::GroupId);
    EXPECT_EQ(BalanceConstants::BALANCE_LEVEL_ID, Reserved::LevelId);
    EXPECT_STREQ(BalanceConstants::DEFAULT_GROUP_NAME, "main");
}

TEST_F(SagaTest, TheStoredListFollowsTheDefaultGroupAndCountsAsChanged) {
    Catalog({"B", "C"});
    // The merge goes by the default group {B, C}: A is not in it and falls out, B keeps its stored
    // loop flag and difficulty 2, and C is appended as a looping Normal entry. The result [B, C]
    // differs from the stored [A, B], hence the change reported below.
    Stored(Saga({{"A", false, 1}, {"B", false, 2}}));
    auto saga = Load();
    ASSERT_TRUE(saga);
    ASSERT_EQ(saga->Entries.size(), 2u);
    EXPECT_EQ(saga->Entries[0].Level, "B");
    EXPECT_FALSE(saga->Entries[0].IsLoop);
    EXPECT_EQ(saga->Entries[0].Difficulty, Difficulty::SuperHard);
    EXPECT_EQ(saga->Entries[1].Level, "C");
    EXPECT_TRUE(saga->Entries[1].IsLoop);
    EXPECT_EQ(saga->Entries[1].Difficulty, Difficulty::Normal);
    EXPECT_TRUE(manager->HasChanges(*saga));

    // A level named twice keeps both entries and is not appended again.
    Stored(Saga({{"C", false, 0}, {"C", true, 3}}));
    saga = Load();
    ASSERT_TRUE(saga);
    ASSERT_EQ(saga->Entries.size(), 3u);
    EXPECT_EQ(saga->Entries[2].Level, "B");
    // Changes are measured against the list as stored, not as merged. The merge gave C, C, B;
    // without the appended B the first two entries equal the stored pair, so nothing counts as
    // changed.
    EXPECT_FALSE(manager->HasChanges({{saga->Entries[0], saga->Entries[1]}}));

    // Empty content: one looping entry per default-group level, in catalogue order.
    for (const char* empty : {"\"\"", "null", "{}"}) {
        SCOPED_TRACE(empty);
        // The same manager loads again each time, so the first pass also shows that a load
        // replaces the former result: three entries before, two now.
        Stored(empty);
        saga = Load();
        ASSERT_TRUE(saga);
        ASSERT_EQ(saga->Entries.size(), 2u);
        EXPECT_EQ(saga->Entries[0].Level, "B");
        EXPECT_TRUE(saga->Entries[0].IsLoop);
    }
}

// The manager as the editor state's container makes it: the shell's first save of a level
// makes the saga take it in at once; a save of a level that existed leaves the saga alone.
TEST_F(SagaTest, TheShellsSaveOfANewLevelSavesTheMergedSaga) {
    // Hands the loopback server's address to the container, so that the manager made there builds
    // its own level server from it. The fixture's own manager stays idle in this test.
    class Address final : public Game::CoreKernel::LevelToolkit::Server::ILevelsServerProvider {
    public:
        explicit Address(std::string url) : _url(std::move(url)) {}
        const std::string& LevelsServerUrl() const override { return _url; }

    private:
        std::string _url;
    };
    Catalog({"B", "C"});
    Stored(Saga({{"B", false, 1}}));
    auto root = Engine::Container::Container::CreateRoot();
    auto dispatcher = Core::Events::AttachEventLayer(*root);
    root->Bind<Game::CoreKernel::LevelToolkit::Server::ILevelsServerProvider>().FromInstance(
        std::make_shared<Address>(server.Base()));
    root->Bind<Core::Quorrel::RequestService>().FromInstance(requests);
    // NonLazy makes ResolveRoots create the manager although nothing asks for it. It must exist
    // before the events below are dispatched, or nobody would hear them; for the same reason the
    // event layer and the other bindings come first.
    root->Bind<LevelsGroupEditorManager>().AsSingle().NonLazy();
    root->ResolveRoots();
    using Game::CoreKernel::EditorState::GroupsLevelsEvent;

    // The flag tells whether the saved level is new. The save of an existing level goes first, so
    // if it wrongly started a load, the catalogue count below would be 2 instead of 1.
    dispatcher->Dispatch(GroupsLevelsEvent(GroupsLevelsEvent::LEVEL_SAVED, false));
    dispatcher->Dispatch(GroupsLevelsEvent(GroupsLevelsEvent::LEVEL_SAVED, true));
    ASSERT_TRUE(Until([&] { return server.Hits(SavePath) == 1; }));
    EXPECT_EQ(server.Hits("/levels"), 1) << "only the new level's save loads the saga";
    // B keeps its stored values and C joins as a looping Normal entry. Both sides are parsed JSON,
    // so the order of keys does not matter.
    EXPECT_EQ(LastSaved(), Json::parse(Saga({{"B", false, 1}, {"C", true, 0}})));
    // Takes the container's manager down while the server and the request service it uses are
    // still running.
    root->Teardown();
}

TEST_F(SagaTest, LookupsThatFindNothingYieldNoListAndSaveNothing) {
    struct Case {
        bool sagaGroup, sagaLevel, mainGroup;
        const char* error;
    };
    // Each case switches off one flag only, so the message names the one lookup that failed: the
    // saga group, the saga level or the default group.
    for (const Case c : {Case{false, true, true, "[Saga Editor] Saga group not found"},
                         Case{true, false, true, "[Saga Editor] Saga level not found"},
                         Case{true, true, false, "[Saga Editor] Default group not found"}}) {
        SCOPED_TRACE(c.error);
        // A fresh manager per case, so that neither a list nor an error left by the case before
        // can satisfy the checks.
        manager = std::make_shared<LevelsGroupEditorManager>();
        manager->Inject(std::make_shared<LevelServer>(requests, server.Base()));
        // Captures from before the load and only for this pass, so the count of 1 belongs to this
        // case alone.
        Engine::Log::LogCapture log;
        Catalog({"B"}, c.sagaGroup, c.sagaLevel, c.mainGroup);
        // The stored content is readable in every case, which leaves the catalogue as the cause of
        // the failure.
        Stored(Saga({{"B", true, 0}}));
        EXPECT_FALSE(Load());
        EXPECT_EQ(log.Count(c.error), 1);
        EXPECT_EQ(manager->LastError(), c.error);
    }
    // A failed catalogue request reads as a missing group.
    server.Answer("/levels", {500, "{}"});
    manager = std::make_shared<LevelsGroupEditorManager>();
    manager->Inject(std::make_shared<LevelServer>(requests, server.Base()));
    EXPECT_FALSE(Load());
    EXPECT_EQ(manager->LastError(), "[Saga Editor] Saga group not found");
    // No load has succeeded on this manager, so the save is turned down before any request is
    // made. The zero below covers the whole test, failed loads included.
    EXPECT_EQ(Await(manager->SaveChanges({})), Outcome::NotLoaded);
    EXPECT_EQ(server.Hits(SavePath), 0);
}

TEST_F(SagaTest, OverlappingSavesStoreTheNewestListAndOnlyItUpdatesTheCache) {
    Catalog({"B", "C"});
    Stored(Saga({{"B", false, 2}}));
    auto saga = Load();
    ASSERT_TRUE(saga);
    // Left as merged, this list already differs from the stored one through the appended C. The
    // three lists also differ from each other, so the last body and the cache show which of them
    // won.
    auto first = *saga;
    auto middle = *saga;
    middle.Entries[0].Difficulty = Difficulty::Bonus;
    auto last = *saga;
    last.Entries[0].IsLoop = true;
    // All three saves start before any is awaited. The first goes out at once, the second waits
    // behind it, and the third takes the second's place.
    auto older = manager->SaveChanges(first);
    auto between = manager->SaveChanges(middle);
    auto newer = manager->SaveChanges(last);
    // The older save does reach the server, yet its outcome is Overtaken, because a newer list was
    // handed in before it ended.
    EXPECT_EQ(Await(older), Outcome::Overtaken);
    EXPECT_EQ(Await(between), Outcome::Overtaken);
    EXPECT_EQ(Await(newer), Outcome::Saved);
    // The first request stays sent; the one between was never sent.
    EXPECT_EQ(server.Hits(SavePath), 2);
    EXPECT_FALSE(manager->HasChanges(last));
    // The cache now holds the last list, where B loops. The first list has B without the loop, so
    // it counts as a change although the server once received it.
    EXPECT_TRUE(manager->HasChanges(first));
    const auto request = server.Seen().back();
    EXPECT_EQ(request.query.find("group")->second, "balance");
    EXPECT_EQ(request.query.find("level")->second, "saga_loop");
    // Comparing the dumped text is stricter than comparing values: 2 and 2.0 are equal as JSON
    // numbers but not as text. Both sides pass through the same Json type, which sorts the keys,
    // so their order here is free.
    EXPECT_EQ(LastSaved().dump(), Json::parse(R"({"Entries":[{"Level":"B","IsLoop":true,"Difficulty":2},
                                                             {"Level":"C","IsLoop":true,"Difficulty":0}]})")
                                      .dump());
}

TEST_F(SagaTest, ARefusedSaveKeepsTheEditsToSaveAgainAndTellsTheServersError) {
    Catalog({"B", "C"});
    // Stored and catalogued lists agree, so the window opens without changes and the move below is
    // the only edit.
    Stored(Saga({{"B", true, 0}, {"C", true, 0}}));
    OpenWindow();
    std::vector<std::string> failures;
    auto failed = manager->OnSaveFailed.Connect([&](const std::string& error) { failures.push_back(error); });
    server.Answer(SavePath, {500, R"({"timestamp":"1","status":"500","error":"disk full"})"});
    page.Click(Row(1).MoveUpButton());
    EXPECT_EQ(Levels(), (std::vector<std::string>{"C", "B"}));
    page.Click(window->SaveButton());
    // The window hides as soon as the save is sent. The refusal comes later and reaches the test
    // through OnSaveFailed.
    EXPECT_FALSE(window->IsVisible());
    ASSERT_TRUE(Until([&] { return !failures.empty(); }));
    EXPECT_EQ(failures, (std::vector<std::string>{"disk full"}));

    window->Show();
    // The stored list is still [B, C], so seeing [C, B] proves that this showing kept the edits of
    // the failed save and did not take the server's list.
    EXPECT_EQ(Levels(), (std::vector<std::string>{"C", "B"}));
    EXPECT_TRUE(window->SaveButton().EnabledSelf());
    EXPECT_EQ(window->StatusLabel().Text(), "[Saga Editor] Save failed: disk full");

    // An empty body with status 200 is enough for the save to count as done.
    server.Answer(SavePath, {200, ""});
    page.Click(window->SaveButton());
    // Waits on the manager and not on the server's hit count, since the list stops counting as
    // changed only once the answer has been handled.
    ASSERT_TRUE(Until([&] { return !manager->HasChanges(*window->SagaConfig()); }));
    EXPECT_EQ(LastSaved()["Entries"][0]["Level"], "C");
    window->Show();
    EXPECT_FALSE(window->SaveButton().EnabledSelf());
    EXPECT_EQ(window->StatusLabel().Text(), "");
}

TEST_F(SagaTest, TheRowsShowTheListAndEditIt) {
    Catalog({"A", "B", "C"});
    // Matches the catalogue in levels and order, so the merge adds nothing and "Save" starts out
    // disabled.
    Stored(Saga({{"A", true, 0}, {"B", false, 1}, {"C", true, 0}}));
    OpenWindow();
    EXPECT_EQ(window->Header().Q<Engine::UI::Elements::Label>("title")->Text(), "Saga Editor");
    EXPECT_FALSE(window->SaveButton().EnabledSelf());
    EXPECT_EQ(Row(0).OrderLabel().Text(), "#1");
    EXPECT_EQ(Row(1).OrderLabel().Text(), "#2");
    EXPECT_EQ(Row(1).LevelName().Text(), "B");
    EXPECT_FALSE(Row(0).LoopIcon().ClassListContains("loop-disabled-icon"));
    EXPECT_TRUE(Row(1).LoopIcon().ClassListContains("loop-disabled-icon"));
    EXPECT_EQ(Row(1).DifficultyDropdown().Value(), "Hard");
    // The choices stand in the order of the difficulty values 0 to 3, so an index is the stored
    // number: B's 1 shows as "Hard", and index 3 chosen below becomes Bonus.
    EXPECT_EQ(Row(1).DifficultyDropdown().Choices(),
              (std::vector<std::string>{"Normal", "Hard", "SuperHard", "Bonus"}));
    EXPECT_FALSE(Row(0).MoveUpButton().EnabledSelf());
    EXPECT_FALSE(Row(2).MoveDownButton().EnabledSelf());

    // The first row up and the last down change nothing.
    window->ChangeOrder(window->SagaConfig()->Entries[0], -1);
    // Called directly because the buttons for these moves are disabled, and a click would never
    // reach the range check. Index 2 plus 1 is past the last of three rows, so the list stays as
    // it is.
    window->ChangeOrder(window->SagaConfig()->Entries[2], 1);
    EXPECT_EQ(Levels(), (std::vector<std::string>{"A", "B", "C"}));

    // A loop toggled twice leaves the stored list: "Save" is enabled but only disables itself.
    page.Click(Row(1).LoopButton());
    EXPECT_FALSE(Row(1).LoopIcon().ClassListContains("loop-disabled-icon"));
    EXPECT_TRUE(window->SagaConfig()->Entries[1].IsLoop);
    page.Click(Row(1).LoopButton());
    EXPECT_TRUE(window->SaveButton().EnabledSelf());
    page.Click(window->SaveButton());
    // With nothing to send the window stays open, unlike after a real save, which hides it.
    EXPECT_TRUE(window->IsVisible());
    EXPECT_FALSE(window->SaveButton().EnabledSelf());
    EXPECT_EQ(server.Hits(SavePath), 0);

    Row(2).DifficultyDropdown().SetIndex(3);
    EXPECT_EQ(window->SagaConfig()->Entries[2].Difficulty, Difficulty::Bonus);
    page.Click(Row(2).MoveDownButton());  // disabled
    // Moves C from index 2 to index 1 together with the difficulty just set. That is why the saved
    // entry at index 1 is expected to carry 3.
    page.Click(Row(2).MoveUpButton());
    EXPECT_EQ(Levels(), (std::vector<std::string>{"A", "C", "B"}));
    EXPECT_EQ(Row(1).OrderLabel().Text(), "#2");
    EXPECT_EQ(Row(1).LevelName().Text(), "C");
    page.Click(window->SaveButton());
    // Both conditions are needed: the hit count rises when the request arrives, while the manager
    // takes over the new list only after the answer.
    ASSERT_TRUE(
        Until([&] { return server.Hits(SavePath) == 1 && !manager->HasChanges(*window->SagaConfig()); }));
    EXPECT_EQ(LastSaved()["Entries"][1]["Difficulty"], 3);

    // Unsaved edits are dropped by the next showing, which reads the list afresh.
    Stored(LastSaved().dump());
    window->Show();
    page.Click(Row(0).LoopButton());
    EXPECT_FALSE(window->SagaConfig()->Entries[0].IsLoop);
    // Hiding without a save gives up the toggle. The next showing loads again, so the loop flag is
    // back to true while the saved order A, C, B remains.
    window->Hide();
    window->Show();
    ASSERT_TRUE(Until([&] { return !window->IsLoading(); }));
    EXPECT_TRUE(window->SagaConfig()->Entries[0].IsLoop);
    EXPECT_EQ(Levels(), (std::vector<std::string>{"A", "C", "B"}));
    EXPECT_FALSE(window->SaveButton().EnabledSelf());
}

TEST_F(SagaTest, WithoutAListTheWindowShowsTheErrorAndSendsNothing) {
    // No stored content is scripted, because the search already fails in the catalogue.
    Catalog({"B"}, true, false);
    OpenWindow();
    EXPECT_FALSE(window->SagaConfig());
    EXPECT_EQ(window->StatusLabel().Text(), "[Saga Editor] Saga level not found");
    EXPECT_FALSE(window->SaveButton().EnabledSelf());
    // Calls the handler itself, as a click on the disabled button would not get there. It has to
    // cope with an absent list: nothing is sent and the window stays.
    window->SaveClicked();
    EXPECT_TRUE(window->IsVisible());
    EXPECT_EQ(server.Hits(SavePath), 0);
}

TEST_F(SagaTest, AWindowGoneBeforeItsLoadOrSaveEndsIsNotTouched) {
    Catalog({"B"});
    // The stored list is empty, so the merge appends B. That alone differs from what is stored and
    // gives "Save" something to send without an edit.
    Stored(Saga({}));
    window = std::make_unique<LevelsGroupEditorModalWindow>(page.panel.Root(), manager);
    window.reset();
    // The level's content is asked for only after the catalogue was answered, so this hit shows
    // the manager carrying on with the load after its window had gone.
    ASSERT_TRUE(Until([&] { return server.Hits("/levels/level") == 1; }));
    OpenWindow();
    page.Click(window->SaveButton());
    window.reset();
    ASSERT_TRUE(Until([&] { return server.Hits(SavePath) == 1; }));
    // Waits past the answer, the moment when a callback into the destroyed window would run. The
    // manager still takes the saved list as its new baseline.
    EXPECT_TRUE(Until([&] { return !manager->HasChanges({{{"B", true, Difficulty::Normal}}}); }));
}

TEST_F(SagaTest, TheSagaEditorIsDrawnInTheWindow) {
    // These singletons outlive a single test, so what earlier tests left in them is cleared before
    // the host starts.
    Engine::Scene::SceneManager::Instance().Reset();
    Engine::Input::Input::Instance().Reset();
    Engine::UI::EventSystem::Current().Reset();
    auto host = Engine::Testing::CreateHiddenHost();
    // The test samples real pixels, so a host without a window would be of no use here.
    ASSERT_FALSE(host->Headless());
    auto camera = Engine::Scene::GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<Engine::Render::Camera>();
    auto document = Engine::UI::Elements::UIDocument::Create("LevelEditor", 10);
    document->SetStyleSheet(Engine::UI::Elements::StyleSheet::LoadFile(std::string(GAME_SOURCE_DIR) +
                                                                       "/Content/UISolution/WindowKit.uss"));
    Catalog({"L1", "L2", "L3"});
    Stored(Saga({{"L1", true, 0}, {"L2", false, 1}, {"L3", true, 2}}));
    window = std::make_unique<LevelsGroupEditorModalWindow>(document->GetPanel().Root(), manager);
    ASSERT_TRUE(Until([&] { return !window->IsLoading(); }));
    window->Show();
    // Runs a few frames so that layout and drawing have happened before the capture and before the
    // bounds are read.
    host->Run(3);
    auto frame = Engine::Testing::Capture(*host, "saga-editor.png");
    ASSERT_TRUE(frame.Valid());
    // Panel pixels are twice the window's.
    auto at = [&](float x, float y) {
        // A panel point (200, 100) is read from the frame at (100, 50).
        return frame.At(static_cast<int>(x * 0.5f), static_cast<int>(y * 0.5f));
    };
    const auto header = window->Header().WorldBound();
    EXPECT_TRUE(Engine::Testing::Near(at(header.x + 12.f, header.Center().y),
                                      Engine::Render::Rgba8::FromHex("#5A4FCF"), 30));
    ASSERT_NE(window->EntryList().RowOf(2), nullptr);
    const auto last = window->EntryList().RowOf(2)->WorldBound();
    const auto body = window->Body().WorldBound();
    EXPECT_GE(last.y, body.y);
    // One pixel of slack allows for rounding. The last row ending inside the body means that the
    // three rows fit without being cut off.
    EXPECT_LE(last.YMax(), body.YMax() + 1.f);
    const auto panel = window->Frame()->WorldBound();
    EXPECT_NEAR(panel.Center().x, document->GetPanel().Root()->WorldBound().Center().x, 2.f);
    const auto c = at(last.x + 8.f, last.Center().y);
    // The channels must add up to more than 600, a mean above 200, which means a light colour. The
    // header's #5A4FCF adds up to only 376 and would fail.
    EXPECT_GT(c.r + c.g + c.b, 3 * 200);
    document.reset();
}

// The saga dialog open over the editor in mechanic mode, drawn in a hidden window: the dialog
// stands in the middle with its title band and its three rows, above the bars, which keep
// mechanic mode's row shown beneath it.
TEST_F(SagaTest, TheSagaEditorIsDrawnOverTheEditorInMechanicMode) {
    Catalog({"L1", "L2", "L3"});
    Stored(Saga({{"L1", true, 0}, {"L2", false, 1}, {"L3", true, 2}}));
    Testing::DrawnEditor drawn;
    // The board's loop starts the main loop afresh: the client is polled by it again.
    polling = client->AttachTo(loop.Loop());
    // Bound before the editor opens, so that the editor's dialog uses this manager and with it the
    // scripted loopback server.
    drawn.board.container->Bind<LevelsGroupEditorManager>().FromInstance(manager);
    ASSERT_TRUE(drawn.Open());
    auto& board = drawn.board;
    const auto saga = board.manager->SagaEditor();
    ASSERT_NE(saga, nullptr);
    // Lets the load begun by the dialog's creation end first; the click below shows the dialog and
    // may start another, which is awaited in turn.
    ASSERT_TRUE(Until([&] { return !saga->IsLoading(); }));
    board.paint->SetBrushEditMode(BrushEditMode::Mechanics);
    board.manager->TopBar()->OnSagaClick();
    ASSERT_TRUE(saga->IsVisible());
    ASSERT_TRUE(Until([&] { return !saga->IsLoading(); }));
    drawn.host->Run(3);
    const auto frame = Engine::Testing::Capture(*drawn.host, "saga-editor-over-mechanics.png");
    ASSERT_TRUE(frame.Valid());
    // The scale comes from the fixture here, so the sampling below follows the drawn window and no
    // fixed factor is assumed.
    const float scale = drawn.Scale();
    const auto at = [&](float x, float y) {
        return frame.At(static_cast<int>(x * scale), static_cast<int>(y * scale));
    };

    const auto header = saga->Header().WorldBound();
    EXPECT_TRUE(Engine::Testing::Near(at(header.x + 12.f, header.Center().y),
                                      Engine::Render::Rgba8::FromHex("#5A4FCF"), 30));
    const auto panel = saga->Frame()->WorldBound();
    const auto screen = drawn.document->GetPanel().Root()->WorldBound();
    EXPECT_NEAR(panel.Center().x, screen.Center().x, 2.f);
    ASSERT_NE(saga->EntryList().RowOf(2), nullptr);
    const auto last = saga->EntryList().RowOf(2)->WorldBound();
    EXPECT_LE(last.YMax(), saga->Body().WorldBound().YMax() + 1.f);
    const auto row = at(last.x + 8.f, last.Center().y);
    EXPECT_GT(row.r + row.g + row.b, 3 * 200) << "the rows are drawn on the light panel";

    // Beneath the dialog the editor stays in mechanic mode: its row is shown above the tools.
    const auto& bottom = *board.manager->BottomBar();
    const auto mechanics = bottom.MechanicsPanel().WorldBound();
    const auto tools = bottom.Buttons().at("brush-icon")->Parent()->WorldBound();
    EXPECT_GT(mechanics.height, 0.f);
    // The lower edge of the mechanics row meets the upper edge of the tools: a row at y 700 with
    // height 60 needs the tools at 760, give or take one pixel.
    EXPECT_NEAR(mechanics.y + mechanics.height, tools.y, 1.f);
    EXPECT_TRUE(bottom.Buttons().at("marker-icon")->ClassListContains("button-success"));
    // The mechanics stand side by side in their row.
    ASSERT_GE(bottom.Mechanics().size(), 2u);
    std::vector<Engine::Scene::Rect> choices;
    for (const auto& [type, button] : bottom.Mechanics()) choices.push_back(button->WorldBound());
    for (const auto& choice : choices) {
        EXPECT_NEAR(choice.y, choices.front().y, 1.f);
        // The row may hold more choices than fit its width. A choice that starts at or past the
        // right edge is accepted; one that starts before it must have its centre inside the row.
        EXPECT_TRUE(mechanics.Contains(choice.Center()) || choice.x >= mechanics.XMax());
    }
    // y grows downwards, so the smaller value is the higher one. Only the top edges are compared.
    EXPECT_LT(panel.y, mechanics.y) << "the dialog stands above the bottom bar";
    drawn.document.reset();
}
