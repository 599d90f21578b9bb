/*
 * Assembles the level editor's game state: the scene container's bindings, the controller that
 * starts the board editor, and the HUD that builds the shell. RegisterTemplates must run before
 * the state is entered, as both the scene context and the HUD are created from registered
 * templates. InstallEditorScene then publishes one LevelEditorStateContext, which carries the
 * entry parameters in and, once ShowCompletion has run, the ShowInfo callback out.
 */
#include "Game/CoreKernel/EditorState/State/LevelEditorState.h"

#include <fmt/format.h>

#include "Core/GameState/StateSceneContext.h"
#include "Core/Interface/GameState/IGameStateHolder.h"
#include "Core/UI/Animation/UIAnimator.h"
#include "Engine/Assets/AssetSystem.h"
#include "Engine/Container/Container.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/UI/Elements/StyleSheet.h"
#include "Engine/UI/Elements/UIDocument.h"
#include "Game/CoreKernel/EditorState/ContextMenu/LevelEditorContextMenuController.h"
#include "Game/CoreKernel/EditorState/LevelEditorShell.h"
#include "Game/CoreKernel/EditorState/MessageDialogs.h"
#include "Game/CoreKernel/EditorState/State/LevelEditorAdminControl.h"
#include "Game/CoreKernel/EditorState/UndoManager.h"
#include "Game/Interface/GameFlow/IGameStateGateway.h"

namespace Game::CoreKernel::EditorState {

using Engine::Tasks::Task;

void LevelEditorStateController::Inject(Engine::Container::Injector& injector) {
    // TryGet leaves a null pointer where nothing is bound, so both services are optional and
    // checked at each use.
    _levelSource = injector.TryGet<Game::LevelEditor::ILevelSource>();
    _levelEditorLocal = injector.TryGet<Game::LevelEditor::ILevelEditorLocal>();
}

Task<> LevelEditorStateController::Initialize() {
    Engine::Log::Info(fmt::format(
        "[LevelEditorStateController] Initialize. {0} is null: {1} | {2} is null: {3}", "LevelSource",
        _levelSource == nullptr, "LevelEditorLocal", _levelEditorLocal == nullptr));
    // Hands back the board editor's own task, so the caller waits for it directly. Without an
    // editor the caller gets a finished task and only the log tells.
    if (_levelEditorLocal) return _levelEditorLocal->Initialize();
    Engine::Log::Error("[LevelEditorStateController] LevelEditorLocal is null.");
    return Engine::Tasks::CompletedTask();
}

void LevelEditorStateController::Store(std::shared_ptr<Game::LevelEditor::ILevel> level) {
    // The answer of the save is dropped, so a refusal is not reported to the caller. A null level
    // is ignored.
    if (_levelSource && level) _levelSource->Save(std::move(level)).Forget();
}

void LevelEditorHUD::Inject(Engine::Container::Injector& injector) {
    HUD::Inject(injector);
    // Held weakly so the HUD does not prolong the container's life; ShowCompletion has to lock it
    // before use.
    _container = injector.Source().weak_from_this();
    _gateway = injector.TryGet<Game::Interface::GameFlow::IGameStateGateway>();
    _levelEditorLocal = injector.TryGet<Game::LevelEditor::ILevelEditorLocal>();
    _context = injector.TryGet<LevelEditorStateContext>();
    _contextMenuController = injector.TryGet<ContextMenu::LevelEditorContextMenuController>();
}

void LevelEditorHUD::OnExit() {
    if (_gateway) _gateway->EnterMeta();
}

Task<> LevelEditorHUD::ShowCompletion(Engine::Tasks::CancellationToken token) {
    // The coroutine frame keeps this reference across each co_await. Without it the HUD could be
    // destroyed while suspended and the lines after would use a dead object.
    auto self = SharedFromThis<LevelEditorHUD>();
    Engine::Log::Info("[LevelEditorHUD] Start ShowCompletion");
    // The qualified name calls the base version; a plain virtual call would land in this method
    // again.
    co_await self->HUD::ShowCompletion(token);
    Engine::Log::Info("[LevelEditorHUD] Setup UIToolkit");
    // Locked only after the wait, since either may have gone during it. The local strong
    // references then last to the end of the coroutine.
    auto document = self->_document.lock();
    auto container = self->_container.lock();
    if (!document || !container) {
        Engine::Log::Error("[LevelEditorHUD] The HUD has no document or container");
        co_return;
    }
    auto root = document->GetPanel().Root();
    self->_shell = LevelEditorShell::Build(*container, root);
    if (self->_context) {
        // The context gets no ownership of the shell, so a message sent after OnDestroy has
        // dropped the shell is ignored.
        std::weak_ptr<LevelEditorShell> shown = self->_shell;
        self->_context->ShowInfo = [shown](const std::string& title, const std::string& message) {
            auto shell = shown.lock();
            if (!shell) return;
            auto model = std::make_shared<InfoMessageModel>();
            model->Title = title;
            model->Message = message;
            shell->InfoDialog().Show(model);
        };
    }
    // The HUD owns the shell and the shell owns this callback; a strong capture would close the
    // circle and neither would be freed.
    std::weak_ptr<LevelEditorHUD> weak = self;
    self->_shell->OnExit = [weak] {
        if (auto hud = weak.lock()) hud->OnExit();
    };
    // Comes after the shell is built, so the game's panels join a root that already holds the
    // shell's elements.
    if (self->_levelEditorLocal) self->_levelEditorLocal->CreatePanels(root);
    if (self->_contextMenuController) self->_contextMenuController->Initialize(root, document);
    const auto params = self->_context ? self->_context->TypedParams() : nullptr;
    // A second owner for the wait below: OnDestroy may reset _shell while Start is still running.
    auto shell = self->_shell;
    // Entering without parameters passes empty strings for the group, level and preview.
    co_await shell->Start(params ? params->GroupID() : std::string(),
                          params ? params->LevelID() : std::string(),
                          params ? params->LevelPreview() : std::string());
    Engine::Log::Info("[LevelEditorHUD] End ShowCompletion");
}

void LevelEditorHUD::OnDestroy() {
    // The shell goes before the base class takes the HUD down.
    _shell.reset();
    HUD::OnDestroy();
}

namespace {

std::shared_ptr<Engine::Scene::GameObject> BuildHUD() {
    auto root = Engine::Scene::GameObject::CreateUI("LevelEditorHUD");
    auto rect = root->GetRectTransform();
    // Anchors from 0 to 1 with a zero size delta stretch the HUD over its whole parent.
    rect->SetAnchorMin({0.f, 0.f});
    rect->SetAnchorMax({1.f, 1.f});
    rect->SetSizeDelta({0.f, 0.f});
    auto hud = root->AddComponent<LevelEditorHUD>();
    hud->SetAnimator(root->AddComponent<::Core::UI::UIAnimator>());
    auto document = Engine::UI::Elements::UIDocument::Create("LevelEditorDocument", 0, "Default", root);
    Engine::Assets::ResourceLocation sheet;
    // The sheet is optional: if it cannot be located or loaded, the document is still returned,
    // without it.
    if (Engine::Assets::AssetSystem::Instance().Locate(LevelEditorHUD::StyleSheetAddress, "stylesheet",
                                                       sheet)) {
        if (auto loaded = Engine::UI::Elements::StyleSheet::LoadFile(sheet.internalId))
            document->SetStyleSheet(loaded);
    }
    hud->SetDocument(document);
    return root;
}

void InstallEditorScene(Engine::Container::Container& c) {
    auto holder = c.TryResolve<::Core::Interface::GameState::IGameStateHolder>();
    c.Bind<LevelEditorStateContext>().FromInstance(std::make_shared<LevelEditorStateContext>(
        holder
            ? std::dynamic_pointer_cast<Game::Interface::GameFlow::LevelEditorStateParams>(holder->Params())
            : nullptr));
    // Both names lead to one instance, so the controller that is initialised is also the one that
    // Store reaches.
    c.Bind<LevelEditorStateController, Game::LevelEditor::ILevelEditorController>()
        .To<LevelEditorStateController>()
        .AsSingle();
    c.Bind<ContextMenu::LevelEditorContextMenuController, ContextMenu::IContextMenuController>()
        .To<ContextMenu::LevelEditorContextMenuController>()
        .AsSingle()
        .NonLazy();
    // Every visit starts with an empty history.
    c.Bind<UndoManager, Game::LevelEditor::IUndoManager>().To<UndoManager>().AsSingle().NonLazy();
}

}  // namespace

void LevelEditorState::RegisterTemplates(AddViews addViews) {
    auto& registry = Engine::Scene::TemplateRegistry::Instance();
    // The factory owns its copy of addViews, because it may run long after this call has returned.
    registry.Register(ContextTemplate, [addViews = std::move(addViews)] {
        auto root = Engine::Scene::GameObject::Create("LevelEditorStateContext");
        root->AddComponent<::Core::GameState::StateSceneContext>()->AddInstaller(&InstallEditorScene);
        // The argument defaults to an empty function, and calling one throws.
        if (addViews) addViews(root);
        return root;
    });
    registry.Register(LevelEditorHUD::Address, &BuildHUD);
    LevelEditorAdminControl::RegisterTemplate();
}

void LevelEditorState::UnregisterTemplates() {
    // Removes the same three keys that RegisterTemplates adds, so a template added there needs its
    // line here.
    auto& registry = Engine::Scene::TemplateRegistry::Instance();
    registry.Unregister(ContextTemplate);
    registry.Unregister(LevelEditorHUD::Address);
    registry.Unregister(LevelEditorAdminControl::Address);
}

}  // namespace Game::CoreKernel::EditorState
