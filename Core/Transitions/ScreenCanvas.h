#pragma once

#include <memory>

#include "Engine/UI/Canvas.h"

namespace Engine::Render {
class Camera;
}

namespace Core::Transitions {

// The canvas settings both loading screens take on waking: on the UI camera when there is
// one, in the plane of the camera, sorted on their own above the other UI.
inline void ApplyScreenCanvas(Engine::UI::Canvas& canvas,
                              const std::shared_ptr<Engine::Render::Camera>& cameraUI) {
    if (cameraUI) {
        canvas.SetWorldCamera(cameraUI);
        canvas.SetRenderMode(Engine::UI::RenderMode::ScreenSpaceCamera);
    }
    canvas.SetPlaneDistance(0.f);
    canvas.SetOverrideSorting(true);
    canvas.SetSortingLayerName("UIOverlay");
}

}  // namespace Core::Transitions
