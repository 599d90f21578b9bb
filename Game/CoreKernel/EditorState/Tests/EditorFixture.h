/*
 * Supplies an in-memory level source, a minimal board editor and an event recorder, and wires them
 * to a GroupsLevelsManager in a container. A test fills the source through Shell::Catalog, acts on
 * the manager or a dialog, then reads the recorded calls, the board or the info text. Source calls
 * finish at once unless a gate is set, and Shell::Run depends on that.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Events/EventDispatcher.h"
#include "Core/Events/EventLayer.h"
#include "Core/Events/HandlesEvents.h"
#include "Engine/Container/Container.h"
#include "Engine/Prefs/Preferences.h"
#include "Engine/Tasks/CompletionSource.h"
#include "Engine/Testing/ScratchFolder.h"
#include "Engine/UI/Elements/Panel.h"
#include "Game/CoreKernel/EditorState/GroupsLevelsEvent.h"
#include "Game/CoreKernel/EditorState/GroupsLevelsManager.h"
#include "Game/CoreKernel/EditorState/MessageDialogs.h"
#include "Game/CoreKernel/LevelToolkit/LevelToolkit.h"
#include "Game/CoreKernel/LevelToolkit/ServerRecords.h"

namespace EditorTesting {

using Engine::Tasks::Task;
using Game::CoreKernel::LevelToolkit::Server::GroupMetadata;
using Game::CoreKernel::LevelToolkit::Server::LevelMetadata;
using Game::CoreKernel::LevelToolkit::Server::RequestPackage;
using Game::LevelEditor::IGroupMeta;
using Game::LevelEditor::ILevel;
using Game::LevelEditor::ILevelMeta;
using Game::LevelEditor::IRequestPackage;

// A level store in memory that records every call as "Call group/level" and refuses the calls
// listed in `refuse` (by their record text) with the given error text.
class MemorySource final : public Game::LevelEditor::ILevelSource {
public:
    // A vector and not a map, so groups and levels keep the order in which the test gave them.
    std::vector<std::pair<std::string, std::vector<std::string>>> groups;
    std::map<std::string, std::string> contents;  // "group/level" -> level JSON
    // The key has to equal the recorded text exactly, as in "MoveLevel G/A T". An empty error text
    // refuses the call without any error data.
    std::map<std::string, std::string> refuse;    // call text -> error text
    std::vector<std::string> calls;
    bool catalogFails = false;
    // While set, every call waits for it.
    std::shared_ptr<Engine::Tasks::CompletionSource<>> gate;
    // Save and CreateLevel set this before they know the answer, so a refused call changes it too.
    // A refused Load sets it to null.
    std::shared_ptr<ILevel> last;

    std::shared_ptr<ILevel> Last() const override { return last; }
    void SetLast(std::shared_ptr<ILevel> level) override { last = std::move(level); }

    Task<std::optional<Game::LevelEditor::Catalog>> GetCatalog() override {
        // Recorded before the wait, so a test can see the call while the gate still holds it. The
        // groups and the failure flag are read afterwards, as they are by then.
        calls.push_back("GetCatalog");
        co_await Wait();
        if (catalogFails) co_return std::nullopt;
        Game::LevelEditor::Catalog catalog;
        for (const auto& [id, levels] : groups) {
            // Each fetch builds new records, so those handed out earlier do not follow later
            // changes to groups.
            std::vector<LevelMetadata> metas;
            for (const auto& l : levels) metas.emplace_back(id, l);
            catalog.push_back(std::make_shared<GroupMetadata>(id, metas));
        }
        co_return catalog;
    }
    Task<std::shared_ptr<ILevel>> Load(std::shared_ptr<const IGroupMeta> g,
                                       std::shared_ptr<const ILevelMeta> l) override {
        const auto key = g->ID() + "/" + l->ID();
        calls.push_back("Load " + key);
        co_await Wait();
        // A refused load answers with a null level; the error text is not used here.
        std::shared_ptr<ILevel> level;
        if (!refuse.contains("Load " + key)) {
            level = std::make_shared<Game::CoreKernel::LevelToolkit::LevelToolkit>(g->ID(), l->ID(),
                                                                                   contents[key]);
        }
        last = level;
        co_return level;
    }
    Task<std::shared_ptr<IRequestPackage>> Save(std::shared_ptr<ILevel> level) override {
        const auto key = level->GroupID() + "/" + level->ID();
        last = level;
        auto answer = co_await Call("Save " + key);
        // Stored only on success, and read after the wait, so edits made to the level while the
        // gate was closed are included.
        if (answer->Success()) contents[key] = Game::LevelEditor::ContentText(level->Data());
        co_return answer;
    }
    Task<std::shared_ptr<IRequestPackage>> CreateLevel(std::shared_ptr<const IGroupMeta> g,
                                                       std::shared_ptr<const ILevelMeta> l) override {
        // The new level starts with default content; nothing goes into contents until it is saved.
        last = std::make_shared<Game::CoreKernel::LevelToolkit::LevelToolkit>(
            g->ID(), l->ID(), Game::LevelEditor::LevelContent{});
        auto answer = co_await Call("CreateLevel " + g->ID() + "/" + l->ID());
        if (answer->Success()) Group(g->ID()).push_back(l->ID());
        co_return answer;
    }
    // The strings are taken by value because the coroutine may resume after the caller's own
    // arguments are gone.
    Task<std::shared_ptr<IRequestPackage>> MoveLevel(std::string from, std::string to,
                                                     std::string id) override {
        auto answer = co_await Call("MoveLevel " + from + "/" + id + " " + to);
        if (answer->Success()) {
            // Erased before it is added: with the same group as source and target, the other order
            // would remove both entries.
            std::erase(Group(from), id);
            Group(to).push_back(id);
        }
        co_return answer;
    }
    Task<std::shared_ptr<IRequestPackage>> CopyLevel(std::string from, std::string to,
                                                     std::string id) override {
        auto answer = co_await Call("CopyLevel " + from + "/" + id + " " + to);
        if (answer->Success()) Group(to).push_back(id);
        co_return answer;
    }
    Task<std::shared_ptr<IRequestPackage>> RenameLevel(std::string group, std::string id,
                                                       std::string newId) override {
        auto answer = co_await Call("RenameLevel " + group + "/" + id + " " + newId);
        // Replaced in place, so the level keeps its position in the group.
        if (answer->Success()) std::replace(Group(group).begin(), Group(group).end(), id, newId);
        co_return answer;
    }
    Task<std::shared_ptr<IRequestPackage>> DeleteLevel(std::shared_ptr<const IGroupMeta> g,
                                                       std::shared_ptr<const ILevelMeta> l) override {
        auto answer = co_await Call("DeleteLevel " + g->ID() + "/" + l->ID());
        if (answer->Success()) std::erase(Group(g->ID()), l->ID());
        co_return answer;
    }
    Task<std::shared_ptr<IRequestPackage>> CreateGroup(std::shared_ptr<const IGroupMeta> g) override {
        auto answer = co_await Call("CreateGroup " + g->ID());
        // Called for its side effect: it adds an empty group, or leaves an existing one of that
        // name as it is.
        if (answer->Success()) Group(g->ID());
        co_return answer;
    }
    Task<std::shared_ptr<IRequestPackage>> RenameGroup(std::string id, std::string newId) override {
        auto answer = co_await Call("RenameGroup " + id + " " + newId);
        if (answer->Success()) {
            for (auto& g : groups) {
                if (g.first == id) g.first = newId;
            }
        }
        co_return answer;
    }
    Task<std::shared_ptr<IRequestPackage>> DeleteGroup(std::string id) override {
        auto answer = co_await Call("DeleteGroup " + id);
        if (answer->Success()) std::erase_if(groups, [&](const auto& g) { return g.first == id; });
        co_return answer;
    }

    // Calls other than the catalogue fetch and loads.
    std::vector<std::string> Writes() const {
        std::vector<std::string> out;
        for (const auto& c : calls) {
            // rfind at position 0 is a prefix test, so only texts that begin with "Load " are left
            // out.
            if (c != "GetCatalog" && c.rfind("Load ", 0) != 0) out.push_back(c);
        }
        return out;
    }
    // Counts since the log was last cleared, which Shell::Catalog does after its own fetch.
    int Fetches() const { return static_cast<int>(std::count(calls.begin(), calls.end(), "GetCatalog")); }

private:
    // Finds the group or appends an empty one, so a copy or move can target an unknown group.
    // Appending may move the vector's storage, so a returned reference must not be kept across
    // another call.
    std::vector<std::string>& Group(const std::string& id) {
        for (auto& g : groups) {
            if (g.first == id) return g.second;
        }
        groups.emplace_back(id, std::vector<std::string>{});
        return groups.back().second;
    }
    Task<void> Wait() {
        if (gate) {
            // The copy keeps the gate alive while it is awaited, even if the test resets the
            // member in the meantime.
            auto g = gate;
            co_await g->Task();
        }
    }
    // The common path of the writing calls: record, wait, then answer. The refusal is looked up
    // after the wait, so a test can still add one while the call is held.
    Task<std::shared_ptr<IRequestPackage>> Call(std::string text) {
        calls.push_back(text);
        co_await Wait();
        auto refused = refuse.find(text);
        // A text with no entry in refuse succeeds.
        auto answer = std::make_shared<RequestPackage>(refused == refuse.end());
        if (refused != refuse.end() && !refused->second.empty()) {
            answer->ErrorData =
                Game::CoreKernel::LevelToolkit::Server::ErrorData{"0", "400", refused->second};
        }
        co_return std::static_pointer_cast<IRequestPackage>(answer);
    }
};

// A board behind the editor contract: it keeps the content it was given as text.
class TestEditor final : public Game::LevelEditor::ILevelEditorLocal {
public:
    // Gives the board some content from the start, so a save has something to store before any
    // level was loaded.
    std::string board = R"({"Version":3,"Data":{"cells":1}})";
    std::vector<std::string> populated, appended;
    bool populateThrows = false;

    Task<void> Initialize() override { co_return; }
    void Undo() override {}
    void Redo() override {}
    void PlayLevel() override {}
    Task<void> Populate(std::shared_ptr<const ILevel> level) override {
        // This method is no coroutine, so the exception leaves the call itself and is not carried
        // by the returned task.
        if (populateThrows) throw std::runtime_error("The level format is newer than this editor");
        board = level ? Game::LevelEditor::ContentText(level->Data()) : "";
        // A null level clears the board and is logged as "empty"; others appear as "group/level".
        populated.push_back(level ? level->GroupID() + "/" + level->ID() : "empty");
        return Engine::Tasks::CompletedTask();
    }
    // Only noted: the board text stays as it was.
    void Append(std::shared_ptr<const ILevel> level) override {
        appended.push_back(level->GroupID() + "/" + level->ID());
    }
    Game::LevelEditor::LevelContent GetLevelData() override { return board; }
    void CreatePanels(const std::shared_ptr<Engine::UI::Elements::VisualElement>&) override {}
};

class EventRecorder : public Core::Events::HandlesEvents<EventRecorder> {
public:
    std::vector<std::string> types;
    // IsNew of each LEVEL_SAVED.
    std::vector<bool> savedNew;
    void OnEvent(const Game::CoreKernel::EditorState::GroupsLevelsEvent& e) {
        // Logs each handled event in order of arrival. The savedNew list grows on saves alone, so
        // its indices do not match those of types.
        types.push_back(e.Type());
        if (e.Type() == Game::CoreKernel::EditorState::GroupsLevelsEvent::LEVEL_SAVED)
            savedNew.push_back(e.IsNew());
    }
    // Only the types listed here reach OnEvent; an event of another type leaves no trace in the
    // recorder.
    static void DeclareHandlers(Core::Events::HandlerTable<EventRecorder>& table) {
        using Game::CoreKernel::EditorState::GroupsLevelsEvent;
        table.On(GroupsLevelsEvent::REFRESH, &EventRecorder::OnEvent);
        table.On(GroupsLevelsEvent::LEVEL_LOADED, &EventRecorder::OnEvent);
        table.On(GroupsLevelsEvent::LEVEL_SAVED, &EventRecorder::OnEvent);
    }
};

// The shell's services over the memory source and the test editor, with the two dialogs on
// a panel.
struct Shell {
    std::shared_ptr<MemorySource> source = std::make_shared<MemorySource>();
    std::shared_ptr<TestEditor> editor = std::make_shared<TestEditor>();
    std::shared_ptr<Engine::Prefs::Preferences> prefs;
    std::shared_ptr<Engine::Container::Container> top, root;
    std::shared_ptr<Core::Events::EventDispatcher> dispatcher;
    std::shared_ptr<EventRecorder> events;
    std::shared_ptr<Game::CoreKernel::EditorState::GroupsLevelsManager> manager;
    Engine::UI::Elements::Panel panel;
    std::shared_ptr<Game::CoreKernel::EditorState::MessageModalWindow> progress;
    std::shared_ptr<Game::CoreKernel::EditorState::InfoModalWindow> info;

    // The event layer is attached before the child container and its objects exist, and the
    // dialogs are handed over last, once the manager is resolved.
    explicit Shell(bool withEditor = true, std::string prefsFolder = "prefs") {
        prefs = std::make_shared<Engine::Prefs::Preferences>(Engine::Testing::ScratchFolder() / prefsFolder);
        top = Engine::Container::Container::CreateRoot();
        dispatcher = Core::Events::AttachEventLayer(*top);
        root = top->CreateChild("Editor");
        root->Bind<Game::LevelEditor::ILevelSource>().FromInstance(source);
        root->Bind<Engine::Prefs::Preferences>().FromInstance(prefs);
        // Passing false leaves the editor unbound, which lets a test run the manager without a
        // board. The editor member still exists but is not connected.
        if (withEditor) root->Bind<Game::LevelEditor::ILevelEditorLocal>().FromInstance(editor);
        root->Bind<EventRecorder>().AsSingle().NonLazy();
        root->Bind<Game::CoreKernel::EditorState::GroupsLevelsManager>().AsSingle();
        // Creates the NonLazy recorder, so it is in place before the manager is resolved two lines
        // below.
        root->ResolveRoots();
        events = root->Resolve<EventRecorder>();
        manager = root->Resolve<Game::CoreKernel::EditorState::GroupsLevelsManager>();
        // Gives the windows an area to be laid out in, so that clicks can aim at their elements.
        panel.SetSize({1000.f, 1000.f});
        progress = std::make_shared<Game::CoreKernel::EditorState::MessageModalWindow>(panel.Root());
        info = std::make_shared<Game::CoreKernel::EditorState::InfoModalWindow>(panel.Root());
        manager->SetDialogs(progress, info);
    }
    ~Shell() {
        // Shell's own references go first, so they do not hold the manager and recorder past the
        // teardown.
        manager.reset();
        events.reset();
        top->Teardown();
    }
    // Before the first message there is no model, and the answer is an empty string.
    std::string InfoTitle() const { return info->Model() ? info->Model()->Title : std::string(); }
    std::string InfoText() const { return info->Model() ? info->Model()->Message : std::string(); }
    std::string CurrentName() const {
        auto c = manager->CurrentLevel();
        return c ? c->GroupID() + "/" + c->ID() : std::string("none");
    }
    std::string LastName() const {
        return source->last ? source->last->GroupID() + "/" + source->last->ID() : "none";
    }
    void Run(Task<void> task) {
        // For tasks that have already finished. A pending one, held by a closed gate for example,
        // fails the test and returns before Result is reached; Result then brings up an exception
        // stored in the task.
        ASSERT_TRUE(task.IsCompleted());
        task.Result();
    }
    void Catalog(std::vector<std::pair<std::string, std::vector<std::string>>> groups) {
        source->groups = std::move(groups);
        Run(manager->LoadCatalog());
        // Drops the fetch made here, so the log starts with the test's own actions.
        source->calls.clear();
    }
    // Picks from the manager's loaded catalogue, not from the source. An empty id list takes every
    // level, and the result follows catalogue order: asking for B and A gives A, then B.
    Game::CoreKernel::EditorState::GroupData Choose(const std::string& group, std::vector<std::string> ids) {
        Game::CoreKernel::EditorState::GroupData data;
        for (const auto& g : manager->Data()) {
            if (g->ID() != group) continue;
            data.GroupMeta = g;
            for (const auto& l : g->Levels()) {
                if (ids.empty() || std::find(ids.begin(), ids.end(), l->ID()) != ids.end())
                    data.Levels.push_back(l);
            }
        }
        // An unknown group still gets a record with its name and no levels, so a test can pass on
        // a group that the catalogue does not hold.
        if (!data.GroupMeta) data.GroupMeta = std::make_shared<GroupMetadata>(group);
        return data;
    }
};

}  // namespace EditorTesting
