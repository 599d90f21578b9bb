#pragma once

#include <memory>

#include "Engine/Container/IInjectable.h"
#include "Engine/Scene/Component.h"

namespace Engine::UI {
class Canvas;
class CanvasGroup;
class GraphicRaycaster;
}  // namespace Engine::UI

namespace Core::UI {

// Base of every UI view component: on creation it takes the canvas, the canvas group and the
// graphics ray-caster of its own object, adding whichever is missing, then calls OnAwake. Views are injected
// by the pool that spawns them; Inject is empty here.
class UIBase : public Engine::Scene::Component, public Engine::Container::IInjectable {
public:
    void Inject(Engine::Container::Injector&) override {}

    std::shared_ptr<Engine::UI::Canvas> Canvas() const { return _canvas.lock(); }
    std::shared_ptr<Engine::UI::CanvasGroup> CanvasGroup() const { return _canvasGroup.lock(); }
    std::shared_ptr<Engine::UI::GraphicRaycaster> Raycaster() const { return _raycaster.lock(); }

protected:
    virtual void OnAwake() {}
    void Awake() override;

private:
    // Components of the view's own object: a strong handle would keep the object alive.
    std::weak_ptr<Engine::UI::Canvas> _canvas;
    std::weak_ptr<Engine::UI::CanvasGroup> _canvasGroup;
    std::weak_ptr<Engine::UI::GraphicRaycaster> _raycaster;
};

}  // namespace Core::UI
