#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Core/GameState/GameState.h"
#include "Core/Interface/GameState/GameStateContext.h"
#include "Core/Interface/GameState/IGameStateController.h"
#include "Core/UI/Hud/HUD.h"
#include "Engine/Container/IInjectable.h"
#include "Game/Interface/GameFlow/LevelEditorStateParams.h"
#include "Game/Interface/LevelEditor/ILevelEditorLocal.h"
#include "Game/Interface/LevelEditor/ILevelSource.h"

namespace Engine::Container {
class Container;
}
namespace Engine::Scene {
class GameObject;
}
namespace Engine::UI::Elements {
class UIDocument;
}
namespace Game::Interface::GameFlow {
class IGameStateGateway;
}

namespace Game::CoreKernel::EditorState {

class LevelEditorShell;
namespace ContextMenu {
class LevelEditorContextMenuController;
}

class LevelEditorStateContext : public ::Core::Interface::GameState::GameStateContext<
                                    Game::Interface::GameFlow::LevelEditorStateParams> {
public:
    using GameStateContext::GameStateContext;
    // Shows a message in the shell's info dialog; set once the HUD has built the shell.
    std::function<void(const std::string& title, const std::string& message)> ShowInfo;
};

// Starts the game's board editor when there is one; the shell runs without it.
class LevelEditorStateController final : public ::Core::Interface::GameState::IGameStateController,
                                         public Game::LevelEditor::ILevelEditorController,
                                         public Engine::Container::IInjectable {
public:
    void Inject(Engine::Container::Injector& injector) override;
    Engine::Tasks::Task<> Initialize() override;
    void Dispose() override {}
    void Store(std::shared_ptr<Game::LevelEditor::ILevel> level) override;

private:
    std::shared_ptr<Game::LevelEditor::ILevelSource> _levelSource;
    std::shared_ptr<Game::LevelEditor::ILevelEditorLocal> _levelEditorLocal;
};

// The editor's HUD: a document of code-built elements with the shell on it. Back and close
// go home at once, unsaved edits or not.
class LevelEditorHUD final : public ::Core::UI::HUD {
public:
    static constexpr const char* Address = "HUD/LevelEditor";
    static constexpr const char* StyleSheetAddress = "UISolution/WindowKit";

    void Inject(Engine::Container::Injector& injector) override;
    void OnBackButton() override { OnExit(); }
    void OnExit();
    void SetDocument(std::weak_ptr<Engine::UI::Elements::UIDocument> document) {
        _document = std::move(document);
    }

    // Set once the show has built it.
    const std::shared_ptr<LevelEditorShell>& Shell() const { return _shell; }

protected:
    Engine::Tasks::Task<> ShowCompletion(Engine::Tasks::CancellationToken token) override;
    void OnDestroy() override;

private:
    std::weak_ptr<Engine::Container::Container> _container;
    std::shared_ptr<Game::Interface::GameFlow::IGameStateGateway> _gateway;
    std::shared_ptr<Game::LevelEditor::ILevelEditorLocal> _levelEditorLocal;
    std::shared_ptr<LevelEditorStateContext> _context;
    std::shared_ptr<ContextMenu::LevelEditorContextMenuController> _contextMenuController;
    std::weak_ptr<Engine::UI::Elements::UIDocument> _document;
    std::shared_ptr<LevelEditorShell> _shell;
};

class LevelEditorState final
    : public ::Core::GameState::GameState<LevelEditorStateContext, LevelEditorStateController,
                                          LevelEditorHUD> {
public:
    // The scene-context template that runs the editor's installer.
    static constexpr const char* ContextTemplate = "Game/LevelEditorStateContext";
    // `addViews` puts the composition's parts (its view pool) on the context object.
    using AddViews = std::function<void(const std::shared_ptr<Engine::Scene::GameObject>&)>;
    static void RegisterTemplates(AddViews addViews = {});
    static void UnregisterTemplates();
};

}  // namespace Game::CoreKernel::EditorState
