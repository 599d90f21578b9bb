/*
 * Creates the level manager, the dialogs, the levels panel and the top bar on one root, and
 * connects them. Bar signals arrive at the shell's handlers, which read the current level from the
 * manager and open the matching window with its ids. The windows then work with the shared manager
 * directly. Build must come first, since Start and the handlers use the members it fills; Start
 * then brings in the catalogue and the first level.
 */
#include "Game/CoreKernel/EditorState/LevelEditorShell.h"

#include "Engine/Container/Container.h"
#include "Game/CoreKernel/EditorState/GroupsLevelsManager.h"
#include "Game/CoreKernel/EditorState/LevelEditorNavbarLevels.h"
#include "Game/CoreKernel/EditorState/LevelsPanelModalWindow.h"
#include "Game/CoreKernel/EditorState/LoadLevelModalWindow.h"
#include "Game/CoreKernel/EditorState/MessageDialogs.h"
#include "Game/CoreKernel/EditorState/RenameModalWindow.h"
#include "Game/CoreKernel/EditorState/SaveLevelModalWindow.h"
#include "Game/CoreKernel/EditorState/SelectGroupModalWindow.h"

namespace Game::CoreKernel::EditorState {

// An operation still under way finishes without windows.
LevelEditorShell::~LevelEditorShell() {
    // The pointer is null if Build did not get as far as making the manager. Others may hold the
    // manager longer than the shell does, so the dialogs are taken from it explicitly.
    if (_groupsLevelsManager) _groupsLevelsManager->SetDialogs(nullptr, nullptr);
}

std::shared_ptr<LevelEditorShell> LevelEditorShell::Build(
    Engine::Container::Container& container, std::shared_ptr<Engine::UI::Elements::VisualElement> root) {
    auto shell = std::make_shared<LevelEditorShell>();
    // The callbacks below are stored in objects the shell owns. A strong pointer in them would
    // form a cycle and the shell would never be destroyed; with a weak one, a late click finds
    // nothing and does nothing.
    std::weak_ptr<LevelEditorShell> weak = shell;
    // Made before the windows because several of them take it in their constructors.
    shell->_groupsLevelsManager = container.Instantiate<GroupsLevelsManager>();
    auto& manager = shell->_groupsLevelsManager;
    shell->_yesNoDialog = std::make_shared<YesNoModalWindow>(root);
    shell->_messageDialog = std::make_shared<MessageModalWindow>(root);
    shell->_infoDialog = std::make_shared<InfoModalWindow>(root);
    shell->_renameDialog = std::make_shared<RenameModalWindow>(root);
    shell->_selectGroupDialog = std::make_shared<SelectGroupModalWindow>(root, manager);
    shell->_saveDialog = std::make_shared<SaveLevelModalWindow>(root, manager);
    shell->_levelsPanel = container.Instantiate<LevelsPanelModalWindow>(root, manager);
    shell->_levelsPanel->SetDialogs(shell->_yesNoDialog, shell->_renameDialog, shell->_selectGroupDialog);
    shell->_loadDialog = std::make_shared<LoadLevelModalWindow>(root, manager);
    shell->_loadDialog->SetOnNewLevelClicked([weak] {
        if (auto s = weak.lock()) s->NewLevelClicked();
    });
    shell->_navbar = container.Instantiate<LevelEditorNavbarLevels>(root, manager);
    // Turns a member function of the shell into a signal callback that locks the weak pointer for
    // the length of the call.
    auto call = [weak](void (LevelEditorShell::*handler)()) {
        return [weak, handler] {
            if (auto s = weak.lock()) ((*s).*handler)();
        };
    };
    shell->_navbar->MenuClicked.Add(call(&LevelEditorShell::LevelsPanelShow));
    shell->_navbar->LoadLevelClicked.Add(call(&LevelEditorShell::LoadLevelClicked));
    shell->_navbar->SaveLevelClicked.Add(call(&LevelEditorShell::SaveLevelClicked));
    // OnExit is looked up at the click, not copied now, so it can be set after Build returns.
    // While it is empty the close button does nothing.
    shell->_navbar->ExitClicked.Add([weak] {
        auto s = weak.lock();
        if (s && s->OnExit) s->OnExit();
    });
    manager->SetDialogs(shell->_messageDialog, shell->_infoDialog);
    return shell;
}

Engine::Tasks::Task<void> LevelEditorShell::Start(std::string groupId, std::string levelId,
                                                  std::string levelPreview) {
    // Keeps the shell alive across the await, which requires that a shared pointer already owns
    // it. The ids are taken by value for the same reason: the caller's strings may be gone when
    // the coroutine resumes.
    auto self = shared_from_this();
    co_await self->_groupsLevelsManager->LoadCatalog();
    // Started only after the catalogue is in, as the group and level are chosen from it. This
    // second task is not awaited, so Start finishes while the level may still be loading.
    self->_groupsLevelsManager->LoadAndPopulate(groupId, levelId, levelPreview).Forget();
}

void LevelEditorShell::LevelsPanelShow() {
    const auto current = _groupsLevelsManager->CurrentLevel();
    // Without a current level, as on a new board, the windows get empty ids.
    _levelsPanel->Show(current ? current->GroupID() : std::string());
}

void LevelEditorShell::LoadLevelClicked() {
    const auto current = _groupsLevelsManager->CurrentLevel();
    _loadDialog->Show(current ? current->GroupID() : std::string(), current ? current->ID() : std::string());
}

void LevelEditorShell::SaveLevelClicked() {
    const auto current = _groupsLevelsManager->CurrentLevel();
    _saveDialog->Show(current ? current->GroupID() : std::string(), current ? current->ID() : std::string());
}

// The board starts empty and, unlike a loaded level, has no ids: no save can write it over
// the level shown before unasked.
void LevelEditorShell::NewLevelClicked() {
    _groupsLevelsManager->NewLevel();
}

}  // namespace Game::CoreKernel::EditorState
