#pragma once

#include <memory>

#include "Core/Interface/Admin/IAdminController.h"
#include "Core/UI/Injection/UIModule.h"
#include "Engine/Container/IInjectable.h"

namespace Engine::Container {
class Injector;
}
namespace Core::Interface::GameState {
class IGameStateManager;
}

namespace Game::CoreKernel::EditorState {

// The admin panel's way into the level editor: one button.
class LevelEditorAdminControl final : public ::Core::UI::UIModule<>, public Engine::Container::IInjectable {
public:
    static constexpr const char* Address =
        "Assets/ModuleAssets/Game/CoreKernel/EditorState/LevelEditorAdminControl";
    static constexpr const char* ModuleInstanceID = "LevelEditorAdminControl";
    static constexpr int ModuleOrder = 300;

    void Inject(Engine::Container::Injector& injector) override;
    void OpenEditor();
    // The template: a full-width button of the panel's look.
    static void RegisterTemplate();

private:
    std::shared_ptr<::Core::Interface::GameState::IGameStateManager> _stateManager;
};

// Tells the admin panel to show LevelEditorAdminControl.
class LevelEditorAdminController final : public ::Core::Interface::Admin::IAdminController {
public:
    std::shared_ptr<::Core::Interface::UI::IUIModuleInjection> GetInjection() override;
};

}  // namespace Game::CoreKernel::EditorState
