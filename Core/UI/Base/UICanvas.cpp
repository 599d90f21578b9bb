/*
 * Resolves a layer's canvas and, at injection, ties it to the camera for that layer.
 */
#include "Core/UI/Base/UICanvas.h"

#include "Core/Interface/UI/UILayer.h"
#include "Engine/Container/Injector.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Canvas.h"

namespace Core::UI {

void UICanvas::Inject(Engine::Container::Injector& injector) {
    _cameraUI = injector.TryGet<Engine::Render::Camera>("CameraUI");
    _cameraGameplay = injector.TryGet<Engine::Render::Camera>("CameraGameplay");
    auto canvas = Canvas();
    // With no canvas set or on the object, injection stops after storing the cameras.
    if (!canvas) return;
    const bool gameplay = Owner().Layer() == static_cast<int>(Core::Interface::UI::UILayer::Gameplay);
    canvas->SetWorldCamera(gameplay ? _cameraGameplay : _cameraUI);
    canvas->SetPlaneDistance(0.f);
}

std::shared_ptr<Engine::UI::Canvas> UICanvas::Canvas() const {
    // A destroyed canvas can still be locked while someone holds it, hence the extra check.
    if (auto canvas = _canvas.lock(); Engine::Scene::IsAlive(canvas)) return canvas;
    return Owner().GetComponent<Engine::UI::Canvas>();
}

}  // namespace Core::UI
