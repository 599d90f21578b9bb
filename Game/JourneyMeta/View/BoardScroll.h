#pragma once

#include <memory>

#include "Engine/Container/IInjectable.h"
#include "Engine/Scene/Math.h"

namespace Engine::Render {
class Camera;
}

namespace Game::JourneyMeta::View {

class TokenView;
class ViewConfig;

// A camera follower for the home map: keeps the gameplay camera ("CameraGameplay") above the
// token, raised by 2 x the orthographic size x CameraTopOffsetInPercents, and eases it there
// with critically damped smoothing over ScrollSmoothTime. The home flow neither creates nor
// ticks it. Without a camera, a config or a live token it does nothing. Main thread only.
class BoardScroll final : public Engine::Container::IInjectable {
public:
    void Inject(Engine::Container::Injector& injector) override;
    void Set(std::shared_ptr<Engine::Render::Camera> camera, std::shared_ptr<ViewConfig> config) {
        _gameplayCamera = std::move(camera);
        _viewConfig = std::move(config);
    }

    // Follows this token (held weakly: it goes with the home scene) and snaps the camera.
    void Initialize(const std::shared_ptr<TokenView>& token);
    // One step toward the target over this frame's time; the camera's z becomes 0.
    void Tick(float deltaTime);
    // The camera's position becomes the target at once.
    void SyncCamera();

    Engine::Scene::Vec2 Speed() const { return _speed; }

private:
    bool Target(Engine::Scene::Vec3& target) const;

    std::shared_ptr<Engine::Render::Camera> _gameplayCamera;
    std::shared_ptr<ViewConfig> _viewConfig;
    std::weak_ptr<TokenView> _tokenView;
    Engine::Scene::Vec2 _speed{};
};

}  // namespace Game::JourneyMeta::View
