#pragma once

#include <memory>

#include "Engine/Container/IInjectable.h"
#include "Engine/Scene/Component.h"

namespace Engine::Render {
class Camera;
}
namespace Engine::UI {
class Canvas;
}

namespace Core::UI {

// The canvas of one UI layer. When injected, a canvas on the gameplay layer (3) is drawn by
// the gameplay camera ("CameraGameplay"), any other by the UI camera ("CameraUI"), in the
// camera's plane.
class UICanvas : public Engine::Scene::Component, public Engine::Container::IInjectable {
public:
    void Inject(Engine::Container::Injector& injector) override;

    // The object's own canvas unless one is set.
    std::shared_ptr<Engine::UI::Canvas> Canvas() const;
    void SetCanvas(const std::shared_ptr<Engine::UI::Canvas>& canvas) { _canvas = canvas; }

private:
    std::shared_ptr<Engine::Render::Camera> _cameraUI;
    std::shared_ptr<Engine::Render::Camera> _cameraGameplay;
    // Usually on this very object, which a strong handle would keep alive.
    std::weak_ptr<Engine::UI::Canvas> _canvas;
};

}  // namespace Core::UI
