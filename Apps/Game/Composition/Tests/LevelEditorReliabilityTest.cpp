/*
 * Drives the level editor's catalogue manager against a real development server running inside the
 * test process, once with deletions the server refuses and once with the server stopping in the
 * middle of a save. Rig holds what both parts share: the game whose loop carries every task
 * forward, the message windows, and an unwrapped level source for setting up and checking stored
 * levels. The manager gets its source from the scope instead, where StoppingSource wraps that same
 * one, so only the manager's own group creation stops the server. Two counters, for windows left
 * open and levels lost, run through both parts and are checked at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Apps/DevServer/Server/DevServer.h"
#include "Apps/Game/Composition/Tests/ComposedGame.h"
#include "Engine/Container/Container.h"
#include "Engine/Testing/ScratchFolder.h"
#include "Engine/UI/Elements/Panel.h"
#include "Game/CoreKernel/EditorState/GroupsLevelsManager.h"
#include "Game/CoreKernel/EditorState/MessageDialogs.h"
#include "Game/CoreKernel/LevelToolkit/LevelToolkit.h"
#include "Game/CoreKernel/LevelToolkit/LevelToolkitSource.h"
#include "Game/CoreKernel/LevelToolkit/ServerRecords.h"

namespace {

using Engine::Tasks::Task;
using ::Game::CoreKernel::EditorState::GroupData;
using ::Game::CoreKernel::EditorState::GroupsLevelsManager;
using ::Game::CoreKernel::LevelToolkit::LevelToolkit;
using ::Game::CoreKernel::LevelToolkit::LevelToolkitSource;
using ::Game::CoreKernel::LevelToolkit::Server::GroupMetadata;
using ::Game::CoreKernel::LevelToolkit::Server::ILevelsServerProvider;
using ::Game::CoreKernel::LevelToolkit::Server::LevelMetadata;
using ::Game::LevelEditor::ILevelSource;

class Address final : public ILevelsServerProvider {
public:
    explicit Address(std::string url) : _url(std::move(url)) {}
    const std::string& LevelsServerUrl() const override { return _url; }

private:
    std::string _url;
};

// A board that gives its content for a save.
class Board final : public ::Game::LevelEditor::ILevelEditorLocal {
public:
    // Differs from the document Rig::Level stores, so a level written over with the editor's
    // content no longer counts in Intact.
    std::string content = R"({"Version":3,"Board":"edited"})";
    Task<void> Initialize() override { co_return; }
    void Undo() override {}
    void Redo() override {}
    void PlayLevel() override {}
    Task<void> Populate(std::shared_ptr<const ::Game::LevelEditor::ILevel>) override {
        return Engine::Tasks::CompletedTask();
    }
    void Append(std::shared_ptr<const ::Game::LevelEditor::ILevel>) override {}
    ::Game::LevelEditor::LevelContent GetLevelData() override { return content; }
    void CreatePanels(const std::shared_ptr<Engine::UI::Elements::VisualElement>&) override {}
};

// Aggregate filled in member order by the test. The game and server are references and must
// outlive it.
struct Rig {
    Apps::Game::Composition::Testing::ComposedGame& composed;
    Apps::DevServer::DevServer& server;
    // The source without the stop hook: creating groups or reading levels through it leaves the
    // server running.
    std::shared_ptr<ILevelSource> source;
    std::shared_ptr<GroupsLevelsManager> manager;
    std::shared_ptr<::Game::CoreKernel::EditorState::MessageModalWindow> progress;
    std::shared_ptr<::Game::CoreKernel::EditorState::InfoModalWindow> info;

    // Steps the game's loop until the task completes, then hands back its result, or nothing for a
    // void task. The check is an EXPECT because gtest's ASSERT macros only work in functions
    // returning void. A temporary task may be passed, as it lives until the full expression ends.
    template <class T>
    T Await(const Task<T>& task) {
        EXPECT_TRUE(composed.loop.StepUntil([&] { return task.IsCompleted(); }));
        if constexpr (!std::is_void_v<T>) return task.Result();
    }
    // Creates the level's entry first, then saves a small document that carries its id. A failed
    // ASSERT leaves only this helper; the failure is recorded and the test runs on.
    void Level(const std::string& group, const std::string& id) {
        ASSERT_TRUE(Await(source->CreateLevel(std::make_shared<GroupMetadata>(group),
                                              std::make_shared<LevelMetadata>(group, id)))
                        ->Success());
        auto level =
            std::make_shared<LevelToolkit>(group, id, nlohmann::ordered_json{{"Version", 3}, {"Id", id}});
        ASSERT_TRUE(Await(source->Save(level))->Success());
    }
    // The ids of a group's levels whose stored content is still their own.
    int Intact(const std::string& group) {
        // Reads the catalogue anew on each call. A group that is absent gives 0, while a catalogue
        // that can't be read gives -1, so 5 - Intact("kept") becomes 6 and still shows up as a
        // loss.
        int intact = 0;
        auto catalog = Await(source->GetCatalog());
        if (!catalog) return -1;
        for (const auto& g : *catalog) {
            if (g->ID() != group) continue;
            for (const auto& l : g->Levels()) {
                auto loaded = Await(source->Load(g, l));
                // Must match the document built in Level, key order included, because the
                // comparison is on text: level k0 has to read back as {"Version":3,"Id":"k0"}. A
                // load that returns nothing isn't counted either.
                const nlohmann::ordered_json own{{"Version", 3}, {"Id", l->ID()}};
                if (loaded && ::Game::LevelEditor::ContentText(loaded->Data()) == own.dump()) ++intact;
            }
        }
        return intact;
    }
};

// The server goes away after its first answer of a kind.
class StoppingSource final : public ILevelSource {
public:
    StoppingSource(std::shared_ptr<ILevelSource> inner, std::function<void()> stop)
        : _inner(std::move(inner)), _stop(std::move(stop)) {}
    // Apart from CreateGroup, each call goes straight to the inner source and returns its answer
    // unchanged.
    std::shared_ptr<::Game::LevelEditor::ILevel> Last() const override { return _inner->Last(); }
    Task<std::optional<::Game::LevelEditor::Catalog>> GetCatalog() override { return _inner->GetCatalog(); }
    void SetLast(std::shared_ptr<::Game::LevelEditor::ILevel> l) override { _inner->SetLast(std::move(l)); }
    Task<std::shared_ptr<::Game::LevelEditor::ILevel>> Load(
        std::shared_ptr<const ::Game::LevelEditor::IGroupMeta> g,
        std::shared_ptr<const ::Game::LevelEditor::ILevelMeta> l) override {
        return _inner->Load(std::move(g), std::move(l));
    }
    Task<std::shared_ptr<::Game::LevelEditor::IRequestPackage>> Save(
        std::shared_ptr<::Game::LevelEditor::ILevel> l) override {
        return _inner->Save(std::move(l));
    }
    Task<std::shared_ptr<::Game::LevelEditor::IRequestPackage>> CreateLevel(
        std::shared_ptr<const ::Game::LevelEditor::IGroupMeta> g,
        std::shared_ptr<const ::Game::LevelEditor::ILevelMeta> l) override {
        return _inner->CreateLevel(std::move(g), std::move(l));
    }
    Task<std::shared_ptr<::Game::LevelEditor::IRequestPackage>> MoveLevel(std::string a, std::string b,
                                                                          std::string c) override {
        return _inner->MoveLevel(std::move(a), std::move(b), std::move(c));
    }
    Task<std::shared_ptr<::Game::LevelEditor::IRequestPackage>> CopyLevel(std::string a, std::string b,
                                                                          std::string c) override {
        return _inner->CopyLevel(std::move(a), std::move(b), std::move(c));
    }
    Task<std::shared_ptr<::Game::LevelEditor::IRequestPackage>> RenameLevel(std::string a, std::string b,
                                                                            std::string c) override {
        return _inner->RenameLevel(std::move(a), std::move(b), std::move(c));
    }
    Task<std::shared_ptr<::Game::LevelEditor::IRequestPackage>> DeleteLevel(
        std::shared_ptr<const ::Game::LevelEditor::IGroupMeta> g,
        std::shared_ptr<const ::Game::LevelEditor::ILevelMeta> l) override {
        return _inner->DeleteLevel(std::move(g), std::move(l));
    }
    // Lets the inner source finish first, so the group really is created, then stops the server
    // before the caller sees the answer. The caller's next request therefore meets a server that
    // is going away.
    Task<std::shared_ptr<::Game::LevelEditor::IRequestPackage>> CreateGroup(
        std::shared_ptr<const ::Game::LevelEditor::IGroupMeta> g) override {
        // Copied into the coroutine's own frame, so nothing after the await depends on this object
        // still being there.
        auto inner = _inner;
        auto stop = _stop;
        auto answer = co_await inner->CreateGroup(std::move(g));
        stop();
        co_return answer;
    }
    Task<std::shared_ptr<::Game::LevelEditor::IRequestPackage>> RenameGroup(std::string a,
                                                                            std::string b) override {
        return _inner->RenameGroup(std::move(a), std::move(b));
    }
    Task<std::shared_ptr<::Game::LevelEditor::IRequestPackage>> DeleteGroup(std::string g) override {
        return _inner->DeleteGroup(std::move(g));
    }

private:
    std::shared_ptr<ILevelSource> _inner;
    // Runs after each CreateGroup answer, so it has to tolerate being called more than once.
    std::function<void()> _stop;
};

}  // namespace

// Catalogue operations against the development server's level service under refusals and a
// server that goes away midway: the progress window always closes and no level is lost or
// written over.
TEST(LevelEditorReliabilityTest, RefusalsAndALostServerLeaveNoWindowOpenAndNoLevelLost) {
    Apps::DevServer::DevServerOptions options;
    // The number the server really listens on is read back through Url and Port.
    options.port = 0;
    options.data = Engine::Testing::ScratchFolder() / "level-editor-reliability";
    options.content = std::filesystem::path(GAME_SOURCE_DIR) / "Content" / "DevServer";
    options.reset = true;
    Apps::DevServer::DevServer server(options);
    server.Start();
    Apps::Game::Composition::Testing::ComposedGame composed("level-editor-reliability");
    ASSERT_TRUE(composed.loop.StepUntil([&] { return composed.game->Started(); }));

    auto scope = composed.game->Project()->CreateChild("LevelEditorReliability");
    // The address is fixed here for the whole test, which is why the restarted server must come
    // back on the same port.
    scope->Bind<ILevelsServerProvider>().FromInstance(std::make_shared<Address>(server.Url("/levels")));
    scope->Bind<LevelToolkitSource>().AsSingle();
    auto real = scope->Resolve<LevelToolkitSource>();
    bool stopped = false;
    // Captures the server and the flag by reference; both are declared earlier in the test and
    // outlive the source. The flag keeps a second group creation from stopping the server again.
    auto stopping = std::make_shared<StoppingSource>(real, [&] {
        if (!stopped) server.Stop();
        stopped = true;
    });
    // Bound before the manager is instantiated from this scope, so that the manager works through
    // the stopping source while the rig keeps the real one.
    scope->Bind<ILevelSource>().FromInstance(stopping);
    scope->Bind<::Game::LevelEditor::ILevelEditorLocal>().FromInstance(std::make_shared<Board>());
    Engine::UI::Elements::Panel panel;
    panel.SetSize({1080.f, 1920.f});
    Rig rig{composed,
            server,
            real,
            scope->Instantiate<GroupsLevelsManager>(),
            std::make_shared<::Game::CoreKernel::EditorState::MessageModalWindow>(panel.Root()),
            std::make_shared<::Game::CoreKernel::EditorState::InfoModalWindow>(panel.Root())};
    // The test holds the same two windows the manager uses, so it can read their state after each
    // operation.
    rig.manager->SetDialogs(rig.progress, rig.info);

    int windowsLeftOpen = 0;
    int levelsLost = 0;

    {
        SCOPED_TRACE("50 levels, every fifth refused");
        // Both groups are made through the real source, which keeps the server up for this part.
        ASSERT_TRUE(rig.Await(real->CreateGroup(std::make_shared<GroupMetadata>("kept")))->Success());
        ASSERT_TRUE(rig.Await(real->CreateGroup(std::make_shared<GroupMetadata>("batch")))->Success());
        for (int i = 0; i < 5; ++i) rig.Level("kept", "k" + std::to_string(i));
        // Lists all fifty ids for deletion, including the ones the server has never heard of.
        GroupData data{std::make_shared<GroupMetadata>("batch"), {}};
        for (int i = 1; i <= 50; ++i) {
            // Multiples of five become ghosts: ghost_5, ghost_10 and so on up to ghost_50, ten in
            // all. They are never created, so their deletion is refused, while the other forty,
            // such as level_1, exist.
            const std::string id = (i % 5 == 0 ? "ghost_" : "level_") + std::to_string(i);
            if (i % 5 != 0) rig.Level("batch", id);
            data.Levels.push_back(std::make_shared<LevelMetadata>("batch", id));
        }
        rig.Await(rig.manager->LoadCatalog());
        rig.Await(rig.manager->DeleteLevelsProcess(data));
        const auto report = rig.info->Model()->Message;
        // One line break for each of the ten refused deletions.
        EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 10) << report;
        EXPECT_NE(report.find("ghost_5"), std::string::npos);
        // An unreadable catalogue would give -1 and fail here, so 0 can't come from a failed read.
        EXPECT_EQ(rig.Intact("batch"), 0) << "the forty real levels are gone";
        windowsLeftOpen += rig.progress->IsVisible() ? 1 : 0;
        // The five levels of the untouched group must survive the batch; each one missing or
        // altered adds one.
        levelsLost += 5 - rig.Intact("kept");
    }
    {
        SCOPED_TRACE("the server stops between the group's creation and its level's");
        // The group "fresh" doesn't exist yet, so the manager has to create it first, and that
        // answer triggers the stop.
        rig.Await(rig.manager->SaveLevel("fresh", "new_level"));
        EXPECT_TRUE(stopped);
        EXPECT_TRUE(rig.info->IsVisible());
        // The stop lands before the level's creation or, when the server still finishes the
        // exchange under way, before its save: either way the refusal is reported.
        const auto title = rig.info->Model()->Title;
        EXPECT_TRUE(title == "Create Level new_level" || title == "Save Level new_level") << title;
        windowsLeftOpen += rig.progress->IsVisible() ? 1 : 0;
        // Back again: the group stands without the level, the others as they were.
        Apps::DevServer::DevServerOptions again = options;
        // The data folder must survive this start, since the levels stored before the stop are
        // counted next.
        again.reset = false;
        again.port = server.Port();
        Apps::DevServer::DevServer restarted(again);
        restarted.Start();
        levelsLost += 5 - rig.Intact("kept");
        auto catalog = rig.Await(real->GetCatalog());
        ASSERT_TRUE(catalog.has_value());
        for (const auto& g : *catalog) {
            // One level is allowed because its creation may still have gone through before the
            // stop took hold, with only the save refused.
            if (g->ID() == "fresh") EXPECT_LE(g->Levels().size(), 1u);
        }
        restarted.Stop();
    }
    std::printf("progress windows left open: %d, levels overwritten or lost: %d\n", windowsLeftOpen,
                levelsLost);
    EXPECT_EQ(windowsLeftOpen, 0);
    EXPECT_EQ(levelsLost, 0);
    // The manager is released before the scope it was instantiated from is torn down.
    rig.manager.reset();
    scope->Teardown();
}
