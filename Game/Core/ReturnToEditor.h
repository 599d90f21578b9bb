#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Engine/Container/IInjectable.h"
#include "Engine/Scene/Component.h"

namespace Core::Interface::GameState {
class IGameStateContext;
}
namespace Game::Interface::GameFlow {
class IGameStateGateway;
}

namespace Game::LevelPlay {

// The level HUD's return-to-editor button: in an admin build, a level played from the level
// editor goes back to the editor with its group, level and content; anywhere else the
// template's captured callbacks run instead.
class ReturnToEditor final : public Engine::Scene::Component, public Engine::Container::IInjectable {
public:
    ReturnToEditor();
    void Inject(Engine::Container::Injector& injector) override;
    // `admin`: the build's flag, given for tests of the other build.
    void SetAdmin(bool admin) { _admin = admin; }
    void SetCapturedEvent(std::vector<std::function<void()>> callbacks) {
        _capturedEvent = std::move(callbacks);
    }

    void OnClick();
    bool TryReturnToEditor();

private:
    std::shared_ptr<::Core::Interface::GameState::IGameStateContext> _context;
    std::shared_ptr<Game::Interface::GameFlow::IGameStateGateway> _gateway;
    std::vector<std::function<void()>> _capturedEvent;
    bool _admin;
};

}  // namespace Game::LevelPlay
