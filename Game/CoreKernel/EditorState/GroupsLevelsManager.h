#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Tasks/Task.h"
#include "Game/CoreKernel/EditorState/ILevelEditorGroupListProvider.h"
#include "Game/Interface/LevelEditor/ILevelEditorLocal.h"
#include "Game/Interface/LevelEditor/ILevelSource.h"

namespace Engine::Container {
class Injector;
}
namespace Engine::Prefs {
class Preferences;
}
namespace Core::Events {
class EventDispatcher;
}

namespace Game::CoreKernel::EditorState {

class MessageModalWindow;
class InfoModalWindow;
struct MessageModel;

// The levels panel's choice: a group and some of its levels, in the order of choosing.
struct GroupData {
    std::shared_ptr<const Game::LevelEditor::IGroupMeta> GroupMeta;
    std::vector<std::shared_ptr<Game::LevelEditor::ILevelMeta>> Levels;
};

// Everything that touches the level catalogue: fetching it, loading a level onto the board,
// saving the board and the levels panel's changes. One operation runs at a time behind the
// progress window, which always closes; the outcome goes to the info window.
class GroupsLevelsManager final : public ILevelEditorGroupListProvider,
                                  public std::enable_shared_from_this<GroupsLevelsManager> {
public:
    static constexpr const char* GroupPreference = "LE_groupName";
    static constexpr const char* LevelPreference = "LE_levelName";
    // Under the data folder; the level id and ".level" follow.
    static constexpr const char* LocalFolder = "Levels/";

    void Inject(Engine::Container::Injector& in);
    void SetDialogs(std::shared_ptr<MessageModalWindow> message, std::shared_ptr<InfoModalWindow> info);

    std::shared_ptr<Game::LevelEditor::ILevel> CurrentLevel() const override { return _currentLevel; }
    std::vector<std::shared_ptr<Game::LevelEditor::IGroupMeta>> Data() const override { return _data; }
    bool HasGroupId(const std::string& groupId) const;
    bool IsBusy() const { return _busy; }
    bool HasLevelEditor() const { return _levelEditorLocal != nullptr; }
    // The board holds a level that was never saved and has no ids.
    bool IsNewLevel() const { return _isNewLevel; }

    Engine::Tasks::Task<void> LoadCatalog();
    Engine::Tasks::Task<void> ReloadLevels();
    // A preview without names opens as a new unsaved level.
    Engine::Tasks::Task<void> LoadAndPopulate(std::string groupName, std::string levelName,
                                              std::string levelContent);
    // Adds the level's content to the board; the level being edited stays the current one.
    Engine::Tasks::Task<void> LoadAndAppend(std::string groupName, std::string levelName);
    Engine::Tasks::Task<void> SaveLevel(std::string groupName, std::string levelName);
    Engine::Tasks::Task<void> SaveLevelLocal(std::string groupName, std::string levelName);
    // An empty board that no save writes over a server level unasked.
    void NewLevel();
    Engine::Tasks::Task<void> CreateGroup(std::string groupId);
    Engine::Tasks::Task<void> RenameGroup(std::string groupId, std::string newGroupId);
    Engine::Tasks::Task<void> DeleteGroup(GroupData data);
    Engine::Tasks::Task<void> DeleteLevelsProcess(GroupData data);
    Engine::Tasks::Task<void> MoveToGroup(GroupData data, std::string targetGroupId);
    Engine::Tasks::Task<void> CopyToGroup(GroupData data, std::string targetGroupId);
    Engine::Tasks::Task<void> RenameLevels(GroupData data, std::vector<std::string> newIds);

private:
    class Running;
    enum class Batch { Copy, Move, Delete, Rename };

    // Marks the manager busy; false, with a log line, when another operation runs.
    bool Begin(const std::string& operation);
    Engine::Tasks::Task<void> FetchCatalog();
    Engine::Tasks::Task<void> RunGroupDeletion(GroupData data);
    Engine::Tasks::Task<void> RunBatch(Batch kind, GroupData data, std::string target,
                                       std::vector<std::string> newIds);
    std::shared_ptr<Game::LevelEditor::IGroupMeta> FindGroup(const std::string& id) const;
    // The group named, else the one used last, else the first; logged when there is none.
    std::shared_ptr<Game::LevelEditor::IGroupMeta> ChooseGroup(const std::string& groupName);
    // The level named, else (when `remembered`) the one used last, else the group's first;
    // logged when there is none.
    std::shared_ptr<Game::LevelEditor::ILevelMeta> ChooseLevel(const Game::LevelEditor::IGroupMeta& group,
                                                               const std::string& levelName, bool remembered);
    // False, with a report, when a name belongs to the saga editor.
    bool RefuseReserved(const std::string& title, const std::vector<std::string>& groups,
                        const std::vector<std::string>& levels);
    // Puts the board's level back after content that did not open.
    void Restore(std::shared_ptr<Game::LevelEditor::ILevel> current,
                 std::shared_ptr<Game::LevelEditor::ILevel> last);
    void ShowProgress(const std::string& text);
    void UpdateProgress(const std::string& text);
    void HideProgress();
    void Report(const std::string& title, const std::string& text);
    void Send(const char* type, bool isNew = false);
    void Remember(const char* key, const std::string& value);

    std::shared_ptr<Game::LevelEditor::ILevelSource> _levelSource;
    std::shared_ptr<Game::LevelEditor::ILevelEditorLocal> _levelEditorLocal;
    std::shared_ptr<Core::Events::EventDispatcher> _dispatcher;
    std::shared_ptr<Engine::Prefs::Preferences> _preferences;
    std::shared_ptr<MessageModalWindow> _messageDialog;
    std::shared_ptr<InfoModalWindow> _infoDialog;
    std::shared_ptr<MessageModel> _progress;
    std::shared_ptr<Game::LevelEditor::ILevel> _currentLevel;
    std::vector<std::shared_ptr<Game::LevelEditor::IGroupMeta>> _data;
    bool _busy = false;
    bool _isNewLevel = false;
};

}  // namespace Game::CoreKernel::EditorState
