/*
 * Runs the editor's load, save, group and batch level operations against the level source, one at
 * a time. An asynchronous operation claims the busy flag through Begin, holds a Running for its
 * whole frame and, in most paths, shows progress and reports the outcome. Operations that change
 * the catalogue fetch it again into _data before they send an event, so listeners find the new
 * state. _currentLevel is the level the board stands for and is kept in step with the source's
 * Last on loading. Inject has to come first; the dialogs are optional.
 */
#include "Game/CoreKernel/EditorState/GroupsLevelsManager.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "Core/Events/EventDispatcher.h"
#include "Engine/Container/Injector.h"
#include "Engine/Device/DataFolder.h"
#include "Engine/Device/Files.h"
#include "Engine/Log/Log.h"
#include "Engine/Prefs/Preferences.h"
#include "Game/CoreKernel/EditorState/GroupsLevelsEvent.h"
#include "Game/CoreKernel/EditorState/MessageDialogs.h"
#include "Game/CoreKernel/EditorState/ReservedLevels.h"
#include "Game/CoreKernel/LevelToolkit/LevelToolkit.h"
#include "Game/CoreKernel/LevelToolkit/ServerRecords.h"

namespace Game::CoreKernel::EditorState {

using Engine::Tasks::Task;
using Game::CoreKernel::LevelToolkit::LevelToolkit;
using Game::CoreKernel::LevelToolkit::Server::GroupMetadata;
using Game::CoreKernel::LevelToolkit::Server::LevelMetadata;
using Game::CoreKernel::LevelToolkit::Server::RequestPackage;
using Game::LevelEditor::IGroupMeta;
using Game::LevelEditor::ILevel;
using Game::LevelEditor::ILevelMeta;
using Game::LevelEditor::IRequestPackage;

namespace {

// A missing package counts as a failure, so callers can pass an answer on without a null check of
// their own.
bool Succeeded(const std::shared_ptr<IRequestPackage>& package) {
    return package && package->Success();
}

// The server's error text of a refused request, or empty.
std::string ErrorText(const std::shared_ptr<IRequestPackage>& package) {
    // The error text exists only on the server's own package type; for null or another type the
    // cast gives null and the text is empty.
    const auto* server = dynamic_cast<const RequestPackage*>(package.get());
    return server && server->ErrorData ? server->ErrorData->Error : std::string();
}

// Searches all levels of the group, including those the lists do not offer, and returns null when
// the id is absent.
std::shared_ptr<ILevelMeta> FindLevel(const IGroupMeta& group, const std::string& id) {
    for (auto& level : group.Levels()) {
        if (level->ID() == id) return level;
    }
    return nullptr;
}

// Why a local file name is refused, or empty when it is a plain name.
std::string LocalNameFault(const std::string& id) {
    if (id.empty()) return "The level has no id.";
    if (id == "." || id == "..") return "The level id " + id + " is not a file name.";
    // The unsigned type matters: with a signed char, bytes of 0x80 and above would be negative,
    // fall below 0x20 and be refused as control characters. As it is, names with UTF-8 letters
    // pass.
    for (const unsigned char c : id) {
        if (c == '/' || c == '\\') return "The level id " + id + " holds a path separator.";
        if (c < 0x20 || c == 0x7f) return "The level id holds a control character.";
    }
    return {};
}

}  // namespace

// Held by a running operation's frame: whatever way the operation ends, the progress window
// closes and the next operation may start.
class GroupsLevelsManager::Running {
public:
    explicit Running(std::shared_ptr<GroupsLevelsManager> owner) : _owner(std::move(owner)) {}
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;
    // The window is closed before the flag is cleared, so a following operation's progress is not
    // hidden by this one. The shared owner keeps the manager alive until both steps are done.
    ~Running() {
        _owner->HideProgress();
        _owner->_busy = false;
    }

private:
    std::shared_ptr<GroupsLevelsManager> _owner;
};

// The level source and dispatcher are fetched with Get and used without null checks. The board may
// be absent, which the operations test for, and preferences fall back to the shared instance.
void GroupsLevelsManager::Inject(Engine::Container::Injector& in) {
    _levelSource = in.Get<Game::LevelEditor::ILevelSource>();
    _levelEditorLocal = in.TryGet<Game::LevelEditor::ILevelEditorLocal>();
    _dispatcher = in.Get<Core::Events::EventDispatcher>();
    _preferences = in.TryGet<Engine::Prefs::Preferences>();
    if (!_preferences) _preferences = Engine::Prefs::Preferences::Shared();
}

void GroupsLevelsManager::SetDialogs(std::shared_ptr<MessageModalWindow> message,
                                     std::shared_ptr<InfoModalWindow> info) {
    _messageDialog = std::move(message);
    _infoDialog = std::move(info);
}

bool GroupsLevelsManager::HasGroupId(const std::string& groupId) const {
    return FindGroup(groupId) != nullptr;
}

std::shared_ptr<IGroupMeta> GroupsLevelsManager::FindGroup(const std::string& id) const {
    for (const auto& group : _data) {
        if (group->ID() == id) return group;
    }
    return nullptr;
}

// Returns true once the flag is taken; the caller must then create a Running, which is what clears
// it. When another operation is running the call is logged and refused, not queued.
bool GroupsLevelsManager::Begin(const std::string& operation) {
    if (_busy) {
        Engine::Log::Warning("[LevelEditor] " + operation +
                             " is refused: another catalogue operation is running");
        return false;
    }
    _busy = true;
    return true;
}

// Does not call Begin, because operations use it while they already hold the flag, where
// LoadCatalog would be refused. If no catalogue comes back, _data becomes empty instead of keeping
// the old groups.
Task<void> GroupsLevelsManager::FetchCatalog() {
    // The coroutine holds a shared pointer to the manager, so the object outlives the caller's
    // reference while an await is pending.
    auto self = shared_from_this();
    auto catalog = co_await self->_levelSource->GetCatalog();
    self->_data = catalog ? std::move(*catalog) : Game::LevelEditor::Catalog{};
}

Task<void> GroupsLevelsManager::LoadCatalog() {
    auto self = shared_from_this();
    if (!self->Begin("Load catalogue")) co_return;
    // Created only after Begin has succeeded: a refused call that made one would clear the flag of
    // the operation still running.
    Running running(self);
    co_await self->FetchCatalog();
}

Task<void> GroupsLevelsManager::ReloadLevels() {
    auto self = shared_from_this();
    if (!self->Begin("Reload levels")) co_return;
    Running running(self);
    self->ShowProgress("Reload levels");
    co_await self->FetchCatalog();
}

// A given name is remembered and looked up. An empty name uses the remembered group, or the first
// offered one if nothing is stored: with "B" stored, an empty name gives B. Null means the group
// is not in the catalogue, which is logged here, so callers simply stop.
std::shared_ptr<IGroupMeta> GroupsLevelsManager::ChooseGroup(const std::string& groupName) {
    std::string group = groupName;
    if (!group.empty()) {
        Remember(GroupPreference, group);
    } else {
        group = _preferences->GetString(GroupPreference);
        // The saga's reserved group holds no board: the first group the lists offer.
        if (group.empty()) {
            const auto offered = ReservedLevels::OfferedGroups(_data);
            if (!offered.empty()) group = offered.front()->ID();
        }
    }
    auto meta = FindGroup(group);
    if (!meta) Engine::Log::Error("[LevelEditor] There is no group with name " + group + "!");
    return meta;
}

// Follows the same order as ChooseGroup, within one group. With `remembered` false the preference
// is neither read nor written, and an empty name goes straight to the first offered level. Null
// means not found and is already logged.
std::shared_ptr<ILevelMeta> GroupsLevelsManager::ChooseLevel(const IGroupMeta& group,
                                                             const std::string& levelName, bool remembered) {
    std::string level = levelName;
    if (!level.empty()) {
        if (remembered) Remember(LevelPreference, level);
    } else {
        if (remembered) level = _preferences->GetString(LevelPreference);
        if (level.empty()) {
            const auto levels = ReservedLevels::OfferedLevels(group);
            if (!levels.empty()) level = levels.front()->ID();
        }
    }
    auto meta = FindLevel(group, level);
    if (!meta)
        Engine::Log::Error("[LevelEditor] There is no level " + level + " in group " + group.ID() + "!");
    return meta;
}

// Takes one of three paths. Content without names is a preview, content with a name is shown under
// an existing catalogue entry, and without content the level is loaded from the source. In each
// path the current level is set before the board is populated, and both it and Last are put back
// if Populate throws.
Task<void> GroupsLevelsManager::LoadAndPopulate(std::string groupName, std::string levelName,
                                                std::string levelContent) {
    auto self = shared_from_this();
    const std::string title = "Load " + levelName + " from " + groupName;
    if (!self->Begin(title)) co_return;
    Running running(self);
    self->ShowProgress(title);
    // Both values are taken before anything changes, since ChooseGroup aside, the steps below
    // overwrite them and Restore needs the pair.
    const auto previous = self->_currentLevel;
    const auto previousLast = self->_levelSource->Last();

    // All three conditions count: content with the group "A" but no level name takes the ordinary
    // path, where the level comes from the preference or the first offered one.
    if (!levelContent.empty() && groupName.empty() && levelName.empty()) {
        // A play test of a level that was never saved: no stored names apply to it.
        auto preview = std::make_shared<LevelToolkit>("", "", levelContent);
        self->_currentLevel = nullptr;
        self->_levelSource->SetLast(nullptr);
        try {
            if (self->_levelEditorLocal) co_await self->_levelEditorLocal->Populate(preview);
        } catch (const std::exception& e) {
            self->Restore(previous, previousLast);
            self->Report(title, e.what());
            co_return;
        }
        // The preview has no catalogue entry, so the board counts as new until a save or an
        // ordinary load succeeds.
        self->_isNewLevel = true;
        self->Send(GroupsLevelsEvent::LEVEL_LOADED);
        co_return;
    }

    auto groupMeta = self->ChooseGroup(groupName);
    // Returning here leaves the current level and the board as they were; Running closes the
    // progress window.
    if (!groupMeta) co_return;
    const std::string group = groupMeta->ID();
    auto levelMeta = self->ChooseLevel(*groupMeta, levelName, true);
    if (!levelMeta) co_return;
    const std::string level = levelMeta->ID();

    std::shared_ptr<ILevel> loaded;
    if (!levelContent.empty()) {
        // The content replaces the stored text, but the ids are those of the catalogue entry. No
        // Load happens on this path, so Last is set by hand.
        loaded = std::make_shared<LevelToolkit>(groupMeta->ID(), levelMeta->ID(), levelContent);
        self->_levelSource->SetLast(loaded);
    } else {
        loaded = co_await self->_levelSource->Load(groupMeta, levelMeta);
        if (!loaded) {
            // The board still shows what it showed, but no save may take it for this level.
            self->_currentLevel = nullptr;
            self->Report(title, "[LevelEditor] Failed to load " + level + " from " + group);
            co_return;
        }
    }
    // Set before Populate, so code that runs during it already sees the new level; the catch below
    // undoes this.
    self->_currentLevel = loaded;
    try {
        if (self->_levelEditorLocal) co_await self->_levelEditorLocal->Populate(loaded);
    } catch (const std::exception& e) {
        self->Restore(previous, previousLast);
        self->Report(title, e.what());
        co_return;
    }
    self->_isNewLevel = false;
    // Running is still alive here, so an operation that a handler starts during this dispatch
    // finds the flag taken and is refused.
    self->Send(GroupsLevelsEvent::LEVEL_LOADED);
}

// Adds a stored level to the board without making it the current one. It sends no event and leaves
// _currentLevel and _isNewLevel alone; a failed load or a throwing Append is reported.
Task<void> GroupsLevelsManager::LoadAndAppend(std::string groupName, std::string levelName) {
    auto self = shared_from_this();
    const std::string title = "Load " + levelName + " from " + groupName;
    if (!self->Begin(title)) co_return;
    Running running(self);
    self->ShowProgress(title);
    auto groupMeta = self->ChooseGroup(groupName);
    if (!groupMeta) co_return;
    const std::string group = groupMeta->ID();
    // Passing false keeps the level preference on the level being edited. A group name that was
    // given is still remembered by ChooseGroup.
    auto levelMeta = self->ChooseLevel(*groupMeta, levelName, false);
    if (!levelMeta) co_return;
    const std::string level = levelMeta->ID();
    // The board keeps being the level it was: a save must not write it over the appended one.
    const auto last = self->_levelSource->Last();
    auto appended = co_await self->_levelSource->Load(groupMeta, levelMeta);
    // Put back before the result is tested, so Last is the same after a failed load as after a
    // good one.
    self->_levelSource->SetLast(last);
    if (!appended) {
        self->Report(title, "[LevelEditor] Failed to load " + level + " from " + group);
        co_return;
    }
    try {
        if (self->_levelEditorLocal) self->_levelEditorLocal->Append(appended);
    } catch (const std::exception& e) {
        self->Report(title, e.what());
    }
}

// Works in a fixed order: reserved names are refused, a missing group is created, the board's
// content is read, a missing level is created, and then the content is saved. Each failed request
// reports the server's text and ends the operation there. The server steps are separate requests,
// so a group created early remains when a later step fails.
Task<void> GroupsLevelsManager::SaveLevel(std::string groupName, std::string levelName) {
    auto self = shared_from_this();
    const std::string title = "Save " + levelName + " to " + groupName;
    if (!self->Begin(title)) co_return;
    Running running(self);
    if (!self->_levelEditorLocal) {
        Engine::Log::Warning("[LevelEditor] There is no board to save");
        self->Report("Save Level " + levelName, "There is no board to save.");
        co_return;
    }
    if (!self->RefuseReserved("Save Level " + levelName, {groupName}, {levelName})) co_return;
    self->ShowProgress(title);

    std::shared_ptr<const IGroupMeta> group = self->FindGroup(groupName);
    if (!group) {
        auto created = std::make_shared<GroupMetadata>(groupName);
        auto answer = co_await self->_levelSource->CreateGroup(created);
        if (!Succeeded(answer)) {
            Engine::Log::Error("[LevelEditor] Failed to create " + groupName);
            self->HideProgress();
            self->Report("Create Group " + groupName, ErrorText(answer));
            co_return;
        }
        // The created metadata stands in for the catalogue entry, because _data is not fetched
        // again until the save has succeeded.
        group = created;
    }
    std::shared_ptr<const ILevelMeta> level = FindLevel(*group, levelName);
    // Decided before CreateLevel and the new fetch, after which the level would be found. The
    // value also goes out with LEVEL_SAVED.
    const bool isNew = !level;
    if (isNew) level = std::make_shared<LevelMetadata>(group->ID(), levelName);

    auto content = self->_levelEditorLocal->GetLevelData();
    if (!Game::LevelEditor::HasContent(content)) {
        self->HideProgress();
        self->Report("Save Level " + levelName, "The board gave no level to save.");
        co_return;
    }
    if (self->_currentLevel) {
        // An existing level object is updated in place, so others that share it see the new
        // content and ids. Saving under another name therefore turns the current level into that
        // one.
        self->_currentLevel->Update(std::move(content), group->ID(), level->ID());
    } else {
        self->_currentLevel = std::make_shared<LevelToolkit>(group->ID(), level->ID(), std::move(content));
    }
    if (isNew) {
        // The catalogue entry has to exist before Save is called, so a new level is created first
        // and a refusal ends the operation without saving.
        auto answer = co_await self->_levelSource->CreateLevel(group, level);
        if (!Succeeded(answer)) {
            Engine::Log::Error("[LevelEditor] Failed to create " + levelName + " in " + groupName);
            self->HideProgress();
            self->Report("Create Level " + levelName, ErrorText(answer));
            co_return;
        }
    }
    auto current = self->_currentLevel;
    auto answer = co_await self->_levelSource->Save(current);
    if (!Succeeded(answer)) {
        self->HideProgress();
        self->Report("Save Level " + current->ID(), ErrorText(answer));
        co_return;
    }
    self->_isNewLevel = false;
    // Fetched before the event goes out, so listeners that redraw from the catalogue already find
    // a newly created group or level.
    co_await self->FetchCatalog();
    self->Send(GroupsLevelsEvent::LEVEL_SAVED, isNew);
    // Closed by hand, before Running would do it, so the progress window is not still up when the
    // result dialog opens.
    self->HideProgress();
    self->Report("Save Level " + current->ID(), "Save success!");
}

// Writes the board's text to a file under the data folder, without touching the source, the
// catalogue or the current level. The board therefore still counts as unsaved there if it was new,
// and no event is sent.
Task<void> GroupsLevelsManager::SaveLevelLocal(std::string /*groupName*/, std::string levelName) {
    auto self = shared_from_this();
    const std::string title = "Local Save " + levelName;
    if (!self->Begin(title)) co_return;
    Running running(self);
    if (!self->_levelEditorLocal) {
        self->Report(title, "There is no board to save.");
        co_return;
    }
    // The name becomes part of a path, so separators and the two dot names are refused before the
    // path is built.
    if (auto fault = LocalNameFault(levelName); !fault.empty()) {
        Engine::Log::Error("[LevelEditor] Local save refused: " + fault);
        self->Report(title, fault);
        co_return;
    }
    const auto content = self->_levelEditorLocal->GetLevelData();
    if (!Game::LevelEditor::HasContent(content)) {
        self->Report(title, "The board gave no level to save.");
        co_return;
    }
    // The level name is the file name: "a1" is written as a1.level inside LocalFolder.
    const auto path = Engine::Device::DataFolder::File(std::string(LocalFolder) + levelName + ".level");
    const auto written = Engine::Device::Files::Save(path, Game::LevelEditor::ContentText(content));
    if (!written) {
        Engine::Log::Error("[LevelEditor] Failed to write " + path.string() + ": " + written.error);
        self->Report(title, written.error);
        co_return;
    }
    self->Report(title, "Saved to " + path.string());
    co_return;
}

// Runs without awaiting, so it tests the flag but does not take it. It clears both the current
// level and Last, so the next save makes a new level object instead of updating the one edited
// before.
void GroupsLevelsManager::NewLevel() {
    if (_busy) {
        Engine::Log::Warning("[LevelEditor] New Level is refused: another catalogue operation is running");
        return;
    }
    if (!_levelEditorLocal) {
        Engine::Log::Error("[LevelEditor] New Level is not implemented without an ILevelEditorLocal");
        Report("New Level", "New Level is not implemented without an ILevelEditorLocal.");
        return;
    }
    // An empty board is built at once; a failure is the editor's to report.
    _levelEditorLocal->Populate(std::make_shared<LevelToolkit>()).Forget();
    _currentLevel = nullptr;
    _levelSource->SetLast(nullptr);
    _isNewLevel = true;
    Send(GroupsLevelsEvent::LEVEL_LOADED);
}

Task<void> GroupsLevelsManager::CreateGroup(std::string groupId) {
    auto self = shared_from_this();
    const std::string title = "Create Group " + groupId;
    if (!self->Begin(title)) co_return;
    Running running(self);
    // Tested before any request is sent; RefuseReserved has already logged and reported the reason
    // when it returns false.
    if (!self->RefuseReserved(title, {groupId}, {})) co_return;
    self->ShowProgress("Create group " + groupId);
    auto answer = co_await self->_levelSource->CreateGroup(std::make_shared<GroupMetadata>(groupId));
    if (!Succeeded(answer)) {
        Engine::Log::Error("[LevelEditor] Failed to create " + groupId);
        self->HideProgress();
        self->Report(title, ErrorText(answer));
        co_return;
    }
    // The fetch has to end before REFRESH is sent, since listeners look the new group up in the
    // catalogue.
    co_await self->FetchCatalog();
    self->HideProgress();
    self->Report(title, "Create " + groupId + "\n success!");
    self->Send(GroupsLevelsEvent::REFRESH);
}

Task<void> GroupsLevelsManager::RenameGroup(std::string groupId, std::string newGroupId) {
    auto self = shared_from_this();
    const std::string title = "Rename Group " + groupId;
    if (!self->Begin(title)) co_return;
    Running running(self);
    // Both names are tested, so a reserved group can be neither renamed nor taken as the new name.
    if (!self->RefuseReserved(title, {groupId, newGroupId}, {})) co_return;
    self->ShowProgress("Rename group " + groupId + " to " + newGroupId);
    auto answer = co_await self->_levelSource->RenameGroup(groupId, newGroupId);
    if (!Succeeded(answer)) {
        Engine::Log::Error("[LevelEditor] Failed to rename " + groupId + " to " + newGroupId);
        self->HideProgress();
        self->Report(title, ErrorText(answer));
        co_return;
    }
    co_await self->FetchCatalog();
    self->HideProgress();
    self->Report(title, "Rename " + groupId + " to " + newGroupId + "\n success!");
    self->Send(GroupsLevelsEvent::REFRESH);
}

// Deletes the given levels first and then the group itself. RunBatch is used under the flag
// already held, because DeleteLevelsProcess would be refused by its own Begin. Without a group in
// the data the operation ends with no request and no message.
Task<void> GroupsLevelsManager::DeleteGroup(GroupData data) {
    auto self = shared_from_this();
    const std::string id = data.GroupMeta ? data.GroupMeta->ID() : std::string();
    if (!self->Begin("Delete Group " + id)) co_return;
    Running running(self);
    if (!data.GroupMeta || !self->RefuseReserved("Delete Group " + id, {id}, {})) co_return;
    if (!data.Levels.empty()) co_await self->RunBatch(Batch::Delete, data, "", {});
    // Shown again because RunBatch closes the progress window when it finishes.
    self->ShowProgress("Delete group " + id);
    auto answer = co_await self->_levelSource->DeleteGroup(id);
    if (!Succeeded(answer)) {
        Engine::Log::Error("[LevelEditor] Failed to delete " + id);
        self->HideProgress();
        self->Report("Delete Group " + id, ErrorText(answer));
        co_return;
    }
    co_await self->FetchCatalog();
    self->HideProgress();
    self->Report("Delete Group " + id, "Delete " + id + "\n success!");
    self->Send(GroupsLevelsEvent::REFRESH);
}

Task<void> GroupsLevelsManager::DeleteLevelsProcess(GroupData data) {
    auto self = shared_from_this();
    if (!self->Begin("Delete levels")) co_return;
    Running running(self);
    // The target and the new ids stay empty, as a deletion uses neither; an empty data.Levels
    // still runs the batch and sends no level requests.
    co_await self->RunBatch(Batch::Delete, std::move(data), "", {});
}

Task<void> GroupsLevelsManager::MoveToGroup(GroupData data, std::string targetGroupId) {
    auto self = shared_from_this();
    if (!self->Begin("Move levels")) co_return;
    Running running(self);
    co_await self->RunBatch(Batch::Move, std::move(data), std::move(targetGroupId), {});
}

Task<void> GroupsLevelsManager::CopyToGroup(GroupData data, std::string targetGroupId) {
    auto self = shared_from_this();
    if (!self->Begin("Copy levels")) co_return;
    Running running(self);
    co_await self->RunBatch(Batch::Copy, std::move(data), std::move(targetGroupId), {});
}

// New ids are matched to levels by position, so newIds[0] is for data.Levels[0]; RunBatch tests
// that the counts agree.
Task<void> GroupsLevelsManager::RenameLevels(GroupData data, std::vector<std::string> newIds) {
    auto self = shared_from_this();
    if (!self->Begin("Rename levels")) co_return;
    Running running(self);
    co_await self->RunBatch(Batch::Rename, std::move(data), "", std::move(newIds));
}

// Shared body of copy, move, delete and rename; the caller must hold the busy flag. All names are
// tested before the first request, then the levels are handled one after another. One refused
// level does not stop the rest, so a batch can succeed in part.
Task<void> GroupsLevelsManager::RunBatch(Batch kind, GroupData data, std::string target,
                                         std::vector<std::string> newIds) {
    auto self = shared_from_this();
    if (!data.GroupMeta) co_return;
    const std::string source = data.GroupMeta->ID();
    const auto count = data.Levels.size();
    std::string start, resultTitle, successText;
    switch (kind) {
        case Batch::Copy:
            // Three levels from A to B give "Copy 3 from Group A to B".
            start = fmt::format("Copy {0} from Group {1} to {2}", count, source, target);
            resultTitle = "Copy Levels from : " + source + " to " + target;
            successText = "Copy success!";
            break;
        case Batch::Move:
            start = fmt::format("Moves {0} from Group {1} to {2}", count, source, target);
            resultTitle = "Move Levels from : " + source + " to " + target;
            successText = "Move success!";
            break;
        case Batch::Delete:
            start = fmt::format("Delete {0} Levels from Group {1}", count, source);
            resultTitle = "Delete Levels from : " + source;
            successText = "Delete success!";
            break;
        case Batch::Rename:
            start = fmt::format("Rename levels {0}", count);
            resultTitle = "Rename Levels from : " + source;
            successText = "Rename success!";
            break;
    }
    std::vector<std::string> levelIds;
    for (const auto& level : data.Levels) levelIds.push_back(level->ID());
    // A copy or move touches two groups, so the target is tested for reserved names along with the
    // source.
    std::vector<std::string> groups{source};
    if (kind == Batch::Copy || kind == Batch::Move) groups.push_back(target);
    std::vector<std::string> levels = levelIds;
    // For a rename both old and new ids are tested, so no level can take a reserved name.
    if (kind == Batch::Rename) levels.insert(levels.end(), newIds.begin(), newIds.end());
    if (!self->RefuseReserved(resultTitle, groups, levels)) co_return;
    // The loop reads newIds[i] for each level, so a shorter list would be read past its end.
    if (kind == Batch::Rename && newIds.size() != levelIds.size()) {
        Engine::Log::Error("[LevelEditor] Rename needs one new id per level");
        self->Report(resultTitle, "Rename needs one new id per level.");
        co_return;
    }

    self->ShowProgress(start);
    // The target is created once, ahead of the loop; if that is refused, no level has been touched
    // yet and the batch ends.
    if ((kind == Batch::Copy || kind == Batch::Move) && !self->HasGroupId(target)) {
        auto answer = co_await self->_levelSource->CreateGroup(std::make_shared<GroupMetadata>(target));
        if (!Succeeded(answer)) {
            Engine::Log::Error("[LevelEditor] Failed to create group " + target);
            self->HideProgress();
            self->Report("Create Group " + target, ErrorText(answer));
            co_return;
        }
    }
    std::string report;
    bool anySucceeded = false;
    for (std::size_t i = 0; i < data.Levels.size(); ++i) {
        const auto& level = data.Levels[i];
        const std::string& id = levelIds[i];
        std::shared_ptr<IRequestPackage> answer;
        std::string failure;
        switch (kind) {
            case Batch::Copy:
                answer = co_await self->_levelSource->CopyLevel(source, target, id);
                failure = fmt::format("[LevelEditor] Failed to copy level {} to group {}", id, target);
                break;
            case Batch::Move:
                answer = co_await self->_levelSource->MoveLevel(source, target, id);
                failure = fmt::format("[LevelEditor] Failed to move level {} to group {}", id, target);
                break;
            case Batch::Delete:
                // Deletion passes the metadata objects, while the other three requests pass ids.
                answer = co_await self->_levelSource->DeleteLevel(data.GroupMeta, level);
                failure = fmt::format("[LevelEditor] Failed to delete level {} from group {}", id, source);
                break;
            case Batch::Rename:
                self->UpdateProgress("[LevelEditor] Rename " + id + " to " + newIds[i]);
                answer = co_await self->_levelSource->RenameLevel(source, id, newIds[i]);
                failure = "[LevelEditor] Failed to rename level " + id + " to " + newIds[i];
                break;
        }
        if (Succeeded(answer)) {
            anySucceeded = true;
        } else {
            // The line break is added even when the server gave no text, so the report is never
            // empty after a failure. With three levels and the second refused as "locked", it is
            // "locked" plus a line break.
            report += ErrorText(answer) + "\n";
            Engine::Log::Error(failure);
            self->UpdateProgress(failure);
        }
    }
    // If every request failed, or there were no levels, the catalogue is not fetched again and no
    // event is sent.
    if (anySucceeded) {
        co_await self->FetchCatalog();
        self->Send(GroupsLevelsEvent::REFRESH);
    }
    self->HideProgress();
    // The success text appears only when no level failed; after a partial success the dialog lists
    // the errors alone.
    self->Report(resultTitle, report.empty() ? successText : report);
}

// Returns true when the operation may go on and false when it was refused, so callers stop on
// false. One reserved name is enough, and if both lists hold one, the group is named in the
// message. Empty lists pass.
bool GroupsLevelsManager::RefuseReserved(const std::string& title, const std::vector<std::string>& groups,
                                         const std::vector<std::string>& levels) {
    const auto group = std::find_if(groups.begin(), groups.end(), ReservedLevels::IsReservedGroup);
    const auto level = std::find_if(levels.begin(), levels.end(), ReservedLevels::IsReservedLevel);
    if (group == groups.end() && level == levels.end()) return true;
    const std::string name = group != groups.end() ? *group : *level;
    Engine::Log::Error("[LevelEditor] " + name + " is kept by the saga editor");
    Report(title, name + " is kept by the saga editor.");
    return false;
}

// Sets both together, so that the current level and the source's Last again describe the board
// from before the failed load.
void GroupsLevelsManager::Restore(std::shared_ptr<ILevel> current, std::shared_ptr<ILevel> last) {
    _currentLevel = std::move(current);
    _levelSource->SetLast(std::move(last));
}

// Each operation gets a new model, which UpdateProgress then changes; without a dialog the text is
// only stored.
void GroupsLevelsManager::ShowProgress(const std::string& text) {
    _progress = std::make_shared<MessageModel>();
    _progress->Message = text;
    if (_messageDialog) _messageDialog->Show(_progress);
}

void GroupsLevelsManager::UpdateProgress(const std::string& text) {
    if (!_progress) return;
    _progress->Message = text;
    // A hidden window is not refreshed, but the text stays in the model.
    if (_messageDialog && _messageDialog->IsVisible()) _messageDialog->Refresh();
}

// The visibility test lets this be called twice, as happens when an operation closes the window
// before reporting and Running does so again at the end.
void GroupsLevelsManager::HideProgress() {
    if (_messageDialog && _messageDialog->IsVisible()) _messageDialog->Hide();
}

// Does nothing visible when no info dialog is set; most failures are logged separately by the
// caller for that case.
void GroupsLevelsManager::Report(const std::string& title, const std::string& text) {
    auto model = std::make_shared<InfoMessageModel>();
    model->Title = title;
    model->Message = text;
    if (_infoDialog) _infoDialog->Show(model);
}

void GroupsLevelsManager::Send(const char* type, bool isNew) {
    GroupsLevelsEvent event(type, isNew);
    _dispatcher->Dispatch(event);
}

void GroupsLevelsManager::Remember(const char* key, const std::string& value) {
    _preferences->SetString(key, value);
    // Saved at once, so the remembered name does not depend on a later save of the preferences.
    _preferences->Save();
}

}  // namespace Game::CoreKernel::EditorState
