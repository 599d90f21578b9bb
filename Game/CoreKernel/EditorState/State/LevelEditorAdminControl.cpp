/*
 * Builds the admin panel's button for the level editor and enters the editor state when it is
 * clicked. RegisterTemplate stores a factory under Address, and the controller's injection names
 * the same Address, so the template must be registered before the panel asks for it.
 */
#include "Game/CoreKernel/EditorState/State/LevelEditorAdminControl.h"

#include "Core/Admin/Panel/PanelDrawing.h"
#include "Core/Interface/GameState/IGameStateManager.h"
#include "Core/Transitions/DefaultTransition.h"
#include "Core/UI/Injection/UIModuleInjection.h"
#include "Engine/Container/Injector.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Layout.h"
#include "Game/CoreKernel/EditorState/State/LevelEditorState.h"

namespace Game::CoreKernel::EditorState {

void LevelEditorAdminControl::Inject(Engine::Container::Injector& injector) {
    _stateManager = injector.TryGet<::Core::Interface::GameState::IGameStateManager>();
}

void LevelEditorAdminControl::OpenEditor() {
    // Without a state manager the click does nothing. Forget lets the transition run on its own,
    // so nothing here waits for its outcome.
    if (_stateManager)
        _stateManager->Enter<LevelEditorState, ::Core::Transitions::DefaultTransition>().Forget();
}

void LevelEditorAdminControl::RegisterTemplate() {
    Engine::Scene::TemplateRegistry::Instance().Register(Address, [] {
        auto root = Engine::Scene::GameObject::CreateUI(ModuleInstanceID);
        // The zero width delta adds nothing to the width given by the anchors; the height of 120
        // is repeated as the preferred height for a parent that lays out its children.
        root->GetRectTransform()->SetSizeDelta({0.f, 120.f});
        root->AddComponent<Engine::UI::LayoutElement>()->SetPreferredHeight(120.f);
        auto control = root->AddComponent<LevelEditorAdminControl>();
        control->SetAssetKey(Address);
        auto face = ::Core::Admin::Panel::PanelDrawing::Fill("Button", root);
        auto button =
            ::Core::Admin::Panel::PanelDrawing::MakeButton(face, "Level Editor", "#5A4FCF", "#3F37A0");
        // The button sits below the object that owns the control, so a strong capture would make a
        // cycle.
        std::weak_ptr<LevelEditorAdminControl> weak = control;
        button->OnClick().AddListener([weak] {
            // A shared pointer can outlast the scene object behind it, hence the second check.
            if (auto c = weak.lock(); Engine::Scene::IsAlive(c)) c->OpenEditor();
        });
        return root;
    });
}

std::shared_ptr<::Core::Interface::UI::IUIModuleInjection> LevelEditorAdminController::GetInjection() {
    return std::make_shared<::Core::UI::UIModuleInjection>(LevelEditorAdminControl::Address, "root",
                                                           LevelEditorAdminControl::ModuleInstanceID,
                                                           LevelEditorAdminControl::ModuleOrder);
}

}  // namespace Game::CoreKernel::EditorState
