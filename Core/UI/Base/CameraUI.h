#pragma once

#include <memory>

#include "Core/Common/Scene/SceneSingleton.h"

namespace Engine::Render {
class Camera;
}

namespace Core::UI {

// The camera that draws the UI, for the components that convert points to and from it.
class CameraUI final : public Core::Common::SceneSingleton<CameraUI> {
public:
    const std::shared_ptr<Engine::Render::Camera>& Camera() const { return _camera; }
    void SetCamera(std::shared_ptr<Engine::Render::Camera> camera) { _camera = std::move(camera); }

private:
    std::shared_ptr<Engine::Render::Camera> _camera;
};

}  // namespace Core::UI
