#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Engine/Tasks/Task.h"

namespace Engine::Container {
class Container;
}
namespace Engine::UI::Elements {
class VisualElement;
}
namespace Game::LevelEditor {
class ILevelEditorLocal;
}

namespace Game::CoreKernel::EditorState {

class GroupsLevelsManager;
class LevelEditorNavbarLevels;
class LevelsPanelModalWindow;
class LoadLevelModalWindow;
class SaveLevelModalWindow;
class RenameModalWindow;
class SelectGroupModalWindow;
class YesNoModalWindow;
class MessageModalWindow;
class InfoModalWindow;

// What the editor HUD shows on its document's root: the catalogue service, the top bar and
// every dialog, wired to each other. The HUD owns it.
class LevelEditorShell : public std::enable_shared_from_this<LevelEditorShell> {
public:
    // Builds on `root` in the HUD's order; `container` makes the services that hear events.
    ~LevelEditorShell();
    static std::shared_ptr<LevelEditorShell> Build(Engine::Container::Container& container,
                                                   std::shared_ptr<Engine::UI::Elements::VisualElement> root);

    // Fetches the catalogue (awaited), then starts the level's load behind the progress window.
    Engine::Tasks::Task<void> Start(std::string groupId, std::string levelId, std::string levelPreview);

    void LevelsPanelShow();
    void LoadLevelClicked();
    void SaveLevelClicked();
    void NewLevelClicked();
    // The close button; the HUD leaves the editor through it.
    std::function<void()> OnExit;

    const std::shared_ptr<GroupsLevelsManager>& Manager() const { return _groupsLevelsManager; }
    LevelEditorNavbarLevels& Navbar() const { return *_navbar; }
    LevelsPanelModalWindow& LevelsPanel() const { return *_levelsPanel; }
    LoadLevelModalWindow& LoadDialog() const { return *_loadDialog; }
    SaveLevelModalWindow& SaveDialog() const { return *_saveDialog; }
    RenameModalWindow& RenameDialog() const { return *_renameDialog; }
    SelectGroupModalWindow& SelectGroupDialog() const { return *_selectGroupDialog; }
    YesNoModalWindow& YesNoDialog() const { return *_yesNoDialog; }
    MessageModalWindow& MessageDialog() const { return *_messageDialog; }
    InfoModalWindow& InfoDialog() const { return *_infoDialog; }

private:
    std::shared_ptr<GroupsLevelsManager> _groupsLevelsManager;
    std::shared_ptr<YesNoModalWindow> _yesNoDialog;
    std::shared_ptr<MessageModalWindow> _messageDialog;
    std::shared_ptr<InfoModalWindow> _infoDialog;
    std::shared_ptr<RenameModalWindow> _renameDialog;
    std::shared_ptr<SelectGroupModalWindow> _selectGroupDialog;
    std::shared_ptr<SaveLevelModalWindow> _saveDialog;
    std::shared_ptr<LevelsPanelModalWindow> _levelsPanel;
    std::shared_ptr<LoadLevelModalWindow> _loadDialog;
    std::shared_ptr<LevelEditorNavbarLevels> _navbar;
};

}  // namespace Game::CoreKernel::EditorState
