#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Engine/Container/IInitializable.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Container/ITickable.h"
#include "Engine/Input/InputTypes.h"

namespace Game::CoreKernel::EditorState {
class SelectionManager;
}
namespace Game::LevelEditor {
class IUndoManager;
}

namespace Game::Quillon::LevelEditor {

class EditorCameraController;
class LevelEditorManager;

// The editor's per-frame input: camera mode follows Shift (or Command), and at most one
// hotkey fires per frame. Nothing happens while a dialog is open or a field takes typing.
class EditorInputController final : public std::enable_shared_from_this<EditorInputController>,
                                    public Engine::Container::IInjectable,
                                    public Engine::Container::IInitializable,
                                    public Engine::Container::ITickable {
public:
    struct KeyHandler {
        Engine::Input::Key Key = Engine::Input::Key::None;
        bool Shift = false;
        bool Ctrl = false;
        std::function<void()> Action;

        bool IsMatch(bool shift, bool ctrl) const;
        void Execute() const {
            if (Action) Action();
        }
    };

    static bool ShiftPressed();
    static bool CtrlPressed();

    void Inject(Engine::Container::Injector& injector) override;
    // The editor's own hotkeys: S clears the selection, Shift+Z undoes, Shift+Y redoes.
    void Initialize() override;
    void Tick() override;
    void AddHotkey(Engine::Input::Key key, std::function<void()> action, bool shift, bool ctrl);
    const std::vector<KeyHandler>& Hotkeys() const { return _hotkeys; }

private:
    std::shared_ptr<EditorCameraController> _cameraController;
    std::weak_ptr<LevelEditorManager> _manager;
    std::shared_ptr<Game::LevelEditor::IUndoManager> _undo;
    std::shared_ptr<Game::CoreKernel::EditorState::SelectionManager> _selection;
    std::vector<KeyHandler> _hotkeys;
};

}  // namespace Game::Quillon::LevelEditor
