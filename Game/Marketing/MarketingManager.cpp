/*
 * Hides the interface and blackens the gameplay camera for captures. Cheat buttons and function
 * keys both end in the same three methods: SetBlackBackground records the colour and the backdrops
 * it switches off, SetNormalBackground plays that record back, and ToggleUI changes canvas opacity
 * independently of both. The camera is resolved afresh for each blackening, while restoring uses
 * the remembered one.
 */
#include "Game/Marketing/MarketingManager.h"

#include "Core/Admin/Button.h"
#include "Core/GameState/GameStateBase.h"
#include "Core/GameState/GameStateManager.h"
#include "Core/Interface/UI/IUIManager.h"
#include "Engine/Container/Container.h"
#include "Engine/Container/Injector.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Game/Interface/GameFlow/CameraId.h"

namespace Game::Marketing {

using Core::Admin::CheatAction;

namespace {

// Adds a CanvasGroup if the object has none, so the first call in either direction creates it. A
// null or destroyed object is ignored.
void SetOpacity(const std::shared_ptr<Engine::Scene::GameObject>& canvas, bool show) {
    if (!canvas || !Engine::Scene::IsAlive(canvas)) return;
    canvas->GetOrAddComponent<Engine::UI::CanvasGroup>()->SetAlpha(show ? 1.f : 0.f);
}

}  // namespace

void MarketingManager::Inject(Engine::Container::Injector& injector) {
    _uiManager = injector.Get<Core::Interface::UI::IUIManager>();
    // Optional, unlike the UI manager: when it is missing, CameraGameplay returns null and
    // blackening does nothing.
    _stateManager = injector.TryGet<Core::GameState::GameStateManager>();
}

void MarketingManager::Set(std::shared_ptr<Core::Interface::UI::IUIManager> ui,
                           std::shared_ptr<Engine::Render::Camera> camera) {
    _uiManager = std::move(ui);
    _fixedCamera = std::move(camera);
}

// A camera given through Set wins. Otherwise the current state's scene container is asked, and the
// result is null when there is no state manager, the state is not a GameStateBase, or its
// container is absent or torn down.
std::shared_ptr<Engine::Render::Camera> MarketingManager::CameraGameplay() const {
    if (_fixedCamera) return _fixedCamera;
    auto state = _stateManager
                     ? std::dynamic_pointer_cast<Core::GameState::GameStateBase>(_stateManager->State())
                     : nullptr;
    auto container = state ? state->SceneContainer() : nullptr;
    if (!container || container->IsTornDown()) return nullptr;
    return container->TryResolve<Engine::Render::Camera>(Game::Interface::GameFlow::CameraId::GAMEPLAY);
}

std::vector<Core::Admin::CheatList> MarketingManager::Cheats() {
    // The buttons hold the manager weakly, so a panel that outlives it does not keep it alive;
    // such a button does nothing but still closes the panel. The manager must be owned by a
    // shared_ptr for this to lock.
    std::weak_ptr<MarketingManager> weak = weak_from_this();
    // The action is a plain function pointer, so the lambdas passed below cannot capture and
    // receive the manager as an argument.
    auto button = [weak](std::string label, void (*action)(MarketingManager&)) {
        return std::make_shared<Core::Admin::Button>(std::move(label), [weak, action] {
            if (auto self = weak.lock()) action(*self);
            return CheatAction::Hide;
        });
    };
    return {Core::Admin::CheatList(
        "Marketing",
        std::vector<std::shared_ptr<Core::Admin::CheatItem>>{
            button("Hide UI and Black Back",
                   [](MarketingManager& self) {
                       self.SetBlackBackground();
                       self.ToggleUI(false);
                   }),
            button("Hide UI", [](MarketingManager& self) { self.ToggleUI(false); }),
            button("Show UI", [](MarketingManager& self) { self.ToggleUI(true); }),
            button("Black Back", [](MarketingManager& self) { self.SetBlackBackground(); }),
            button("Normal Back", [](MarketingManager& self) { self.SetNormalBackground(); })},
        0)};
}

// At most one key acts in a tick, and F1 wins over the later ones. F2 undoes both halves of F1,
// while F3 and F4 each apply one half.
void MarketingManager::Tick() {
    const auto& input = Engine::Input::Input::Instance();
    using Engine::Input::Key;
    if (input.GetKeyDown(Key::F1)) {
        SetBlackBackground();
        ToggleUI(false);
    } else if (input.GetKeyDown(Key::F2)) {
        ToggleUI(true);
        SetNormalBackground();
    } else if (input.GetKeyDown(Key::F3)) {
        SetBlackBackground();
    } else if (input.GetKeyDown(Key::F4)) {
        ToggleUI(false);
    }
}

void MarketingManager::SetBlackBackground() {
    auto camera = CameraGameplay();
    if (!camera || !Engine::Scene::IsAlive(camera)) return;
    // The colour is saved only when the camera differs from the remembered one. Blackening a blue
    // camera twice therefore keeps blue; saving on each call would store black the second time.
    if (_camera.lock() != camera) {
        _camera = camera;
        _originalBackgroundColor = camera->BackgroundColor();
    }
    camera->SetBackgroundColor({0.f, 0.f, 0.f, 1.f});
    // Backdrops on the camera are UI images or sprites; the board itself is elsewhere.
    auto root = camera->GetGameObject();
    std::vector<std::shared_ptr<Engine::Scene::GameObject>> backdrops;
    for (const auto& image : root->GetComponentsInChildren<Engine::UI::Image>())
        if (image->Enabled()) backdrops.push_back(image->GetGameObject());
    for (const auto& sprite : root->GetComponentsInChildren<Engine::Render::SpriteRenderer>())
        if (sprite->Enabled()) backdrops.push_back(sprite->GetGameObject());
    for (auto& object : backdrops) {
        // Objects that are already inactive are not recorded, so restoring will not switch on
        // something the scene had off. This also drops an object listed twice for having both an
        // image and a sprite. The root is skipped because deactivating it would switch off the
        // camera too.
        if (!object->ActiveSelf() || object == root) continue;
        object->SetActive(false);
        _disabledObjects.push_back(std::move(object));
    }
}

void MarketingManager::SetNormalBackground() {
    // Emptying the list makes a second call find nothing to reactivate. Objects destroyed since
    // they were hidden are passed over.
    auto disabled = std::move(_disabledObjects);
    _disabledObjects.clear();
    for (const auto& object : disabled)
        if (Engine::Scene::IsAlive(object)) object->SetActive(true);
    // Empty if nothing was blackened or the camera has gone with its scene; the colour is then
    // left alone.
    if (auto camera = _camera.lock(); camera && Engine::Scene::IsAlive(camera))
        camera->SetBackgroundColor(_originalBackgroundColor);
}

void MarketingManager::ToggleUI(bool show) {
    if (!_uiManager) return;
    if (auto ui = _uiManager->GetCanvasTransform(Core::Interface::UI::UILayer::UI))
        SetOpacity(ui->GetGameObject(), show);
    // On the overlay only the child named "Root" fades, so anything beside it on that canvas stays
    // visible.
    if (auto overlay = _uiManager->GetCanvasTransform(Core::Interface::UI::UILayer::Overlay)) {
        if (auto root = overlay->Find("Root")) SetOpacity(root->GetGameObject(), show);
    }
}

}  // namespace Game::Marketing
