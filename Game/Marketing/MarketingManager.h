#pragma once

#include <memory>
#include <vector>

#include "Core/Admin/ICheatProvider.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Container/ITickable.h"
#include "Engine/Scene/Math.h"

namespace Core::GameState {
class GameStateManager;
}
namespace Core::Interface::UI {
class IUIManager;
}
namespace Engine::Render {
class Camera;
}
namespace Engine::Scene {
class GameObject;
}

namespace Game::Marketing {

// Clean screens for captures: the interface hidden (only its opacity changes, nothing moves)
// and the board camera's background made plain black, from the "Marketing" cheats or the keys
// F1 to F4. The board camera belongs to the current state's scene, so it is looked up at each
// use; its own colour is remembered the first time it is blackened. Admin builds only. Main
// thread only.
class MarketingManager final : public Core::Admin::ICheatProvider,
                               public Engine::Container::IInjectable,
                               public Engine::Container::ITickable,
                               public std::enable_shared_from_this<MarketingManager> {
public:
    void Inject(Engine::Container::Injector& injector) override;
    // The same collaborators by hand (tests): the camera given stays in use.
    void Set(std::shared_ptr<Core::Interface::UI::IUIManager> ui,
             std::shared_ptr<Engine::Render::Camera> camera);

    std::vector<Core::Admin::CheatList> Cheats() override;
    int Priority() const override { return 0; }
    void Tick() override;

    void SetBlackBackground();
    void SetNormalBackground();
    void ToggleUI(bool show);

private:
    std::shared_ptr<Engine::Render::Camera> CameraGameplay() const;

    std::shared_ptr<Core::Interface::UI::IUIManager> _uiManager;
    std::shared_ptr<Core::GameState::GameStateManager> _stateManager;
    std::shared_ptr<Engine::Render::Camera> _fixedCamera;
    // The camera whose colour is remembered; a state change leaves it to its scene.
    std::weak_ptr<Engine::Render::Camera> _camera;
    Engine::Scene::Color _originalBackgroundColor;
    std::vector<std::shared_ptr<Engine::Scene::GameObject>> _disabledObjects;
};

}  // namespace Game::Marketing
