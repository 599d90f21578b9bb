#pragma once

#include <functional>
#include <memory>

#include "Engine/Container/IInjectable.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Tilemap.h"
#include "Engine/Runtime/Signal.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Math.h"

namespace Game::Quillon {

class BoardRaycastManager;

// The tap surface of the board: a press that begins over the board and not over the UI is
// reported as a world position. The engine has no colliders: the press is tested against
// the painted bounds of the board's floor layer.
class BoardTapLayer final : public Engine::Scene::Component, public Engine::Container::IInjectable {
public:
    // The gameplay camera ("CameraGameplay") and the raycast manager.
    void Inject(Engine::Container::Injector& injector) override;
    void SetCamera(std::shared_ptr<Engine::Render::Camera> camera) { _camera = std::move(camera); }
    void SetRaycastManager(std::shared_ptr<BoardRaycastManager> manager) { _raycast = std::move(manager); }
    // The layer whose painted cells make the tap area.
    void SetArea(std::shared_ptr<Engine::Render::Tilemap> area) { _area = std::move(area); }
    // Where a press is read: the engine's input unless replaced (true and the screen point).
    using PressSource = std::function<bool(Engine::Scene::Vec2&)>;
    void SetPressSource(PressSource source) { _pressSource = std::move(source); }

    Engine::Runtime::Signal<Engine::Scene::Vec3>& OnTap() { return _onTap; }
    // The screen point as a world point of the camera, on z = 0.
    Engine::Scene::Vec3 WorldPointerPosition(Engine::Scene::Vec2 screen) const;
    // A press at that screen point: raised when it is over the area and not blocked.
    void Press(Engine::Scene::Vec2 screen);

protected:
    void Update() override;

private:
    std::shared_ptr<Engine::Render::Camera> _camera;
    std::shared_ptr<BoardRaycastManager> _raycast;
    std::shared_ptr<Engine::Render::Tilemap> _area;
    PressSource _pressSource;
    Engine::Runtime::Signal<Engine::Scene::Vec3> _onTap;
};

}  // namespace Game::Quillon
