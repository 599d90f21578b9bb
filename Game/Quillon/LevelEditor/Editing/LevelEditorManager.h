#pragma once

#include <memory>

#include "Engine/Container/IDisposable.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Runtime/Signal.h"
#include "Engine/Tasks/Task.h"
#include "Game/Interface/LevelEditor/ILevelEditorLocal.h"
#include "Game/Quillon/Data/LevelData.h"

namespace Engine::Container {
class Container;
}
namespace Game::CoreKernel::EditorState {
class LevelEditorStateContext;
}
namespace Game::Interface::GameFlow {
class IGameStateGateway;
}
namespace Game::LevelEditor {
class ILevelSource;
class IUndoManager;
}  // namespace Game::LevelEditor

namespace Game::Quillon::LevelEditor {

namespace UI {
class BottomNavbar;
class LevelSettingsModalWindow;
class LevelsGroupEditorModalWindow;
class TopNavbar;
}  // namespace UI

class ContextMenuController;
class LevelsGroupEditorManager;
class EditorCameraController;
class EditorViewManager;
class LevelModelEditor;
class PaintManager;

// The game's board editor as the shell drives it: opens stored levels on the editable
// board (a new empty one at start), writes the board back as a level document, starts
// play tests and routes pointer input on the board's viewport to the paint tool and the
// board's context menu. Its panels are the top bar, the board's viewport with the context
// menu, the bottom bar and the level settings and saga dialogs.
class LevelEditorManager final : public Game::LevelEditor::ILevelEditorLocal,
                                 public Engine::Container::IInjectable,
                                 public Engine::Container::IDisposable,
                                 public std::enable_shared_from_this<LevelEditorManager> {
public:
    static constexpr int LevelVersion = 3;

    void Inject(Engine::Container::Injector& injector) override;
    Engine::Tasks::Task<void> Initialize() override;
    void Undo() override;
    void Redo() override;
    // A board the level-play state would refuse is not played: the shell's info dialog
    // tells why.
    void PlayLevel() override;
    // Completes once the board is built. A level that cannot be read or opened fails the
    // task and leaves the open level as it was.
    Engine::Tasks::Task<void> Populate(std::shared_ptr<const Game::LevelEditor::ILevel> level) override;
    void Append(std::shared_ptr<const Game::LevelEditor::ILevel> level) override {}
    // No content while the board cannot be saved (a load that failed partway).
    Game::LevelEditor::LevelContent GetLevelData() override;
    void CreatePanels(const std::shared_ptr<Engine::UI::Elements::VisualElement>& root) override;
    // Lets go of the panels: they live in the HUD's tree, which holds the shell that holds this.
    void Dispose() override;

    // The level settings or saga dialog is shown, or the context menu holds a window.
    bool IsAnyWindowOpen() const;
    void ShowLevelSettings();
    // Does nothing without a saga service in the scene.
    void ShowSagaEditor();
    // A text or number field of the editor's panel takes typing: hotkeys stand aside.
    bool IsTextFieldFocused() const;
    Engine::Tasks::Task<void> OpenLevel(std::shared_ptr<LevelData> level);
    // The level a record holds: a new empty one without content. Throws for content that
    // is newer than this game or no level of it.
    static std::shared_ptr<LevelData> ReadLevel(const Game::LevelEditor::ILevel* level);
    // The board as a level file's text.
    std::string LevelText() const;

    const std::shared_ptr<ContextMenuController>& ContextMenu() const { return _contextMenu; }
    const std::shared_ptr<Engine::UI::Elements::VisualElement>& Viewport() const { return _viewport; }
    const std::shared_ptr<UI::TopNavbar>& TopBar() const { return _topNavbar; }
    const std::shared_ptr<UI::BottomNavbar>& BottomBar() const { return _bottomNavbar; }
    const std::shared_ptr<UI::LevelSettingsModalWindow>& LevelSettings() const { return _levelSettings; }
    const std::shared_ptr<UI::LevelsGroupEditorModalWindow>& SagaEditor() const { return _sagaEditor; }

private:
    static std::string TextOf(std::shared_ptr<LevelData> data);
    // A refused saga save in the shell's info dialog.
    void ReportSagaSaveFailed(const std::string& error);

    std::weak_ptr<Engine::Container::Container> _container;
    std::shared_ptr<Game::LevelEditor::IUndoManager> _undo;
    std::shared_ptr<Game::LevelEditor::ILevelSource> _levelSource;
    std::shared_ptr<Game::Interface::GameFlow::IGameStateGateway> _gateway;
    std::shared_ptr<EditorViewManager> _viewManager;
    std::shared_ptr<LevelModelEditor> _modelEditor;
    std::shared_ptr<EditorCameraController> _cameraController;
    std::shared_ptr<PaintManager> _paint;
    std::shared_ptr<Engine::UI::Elements::VisualElement> _root;
    std::shared_ptr<Engine::UI::Elements::VisualElement> _viewport;
    std::shared_ptr<ContextMenuController> _contextMenu;
    std::shared_ptr<UI::TopNavbar> _topNavbar;
    std::shared_ptr<UI::BottomNavbar> _bottomNavbar;
    std::shared_ptr<UI::LevelSettingsModalWindow> _levelSettings;
    std::shared_ptr<UI::LevelsGroupEditorModalWindow> _sagaEditor;
    std::shared_ptr<LevelsGroupEditorManager> _sagaManager;
    std::weak_ptr<Game::CoreKernel::EditorState::LevelEditorStateContext> _stateContext;
    Engine::Runtime::Connection _sagaSaveFailed;
};

}  // namespace Game::Quillon::LevelEditor
