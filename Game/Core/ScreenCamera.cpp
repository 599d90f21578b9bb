/*
 * Sets the camera so that one world unit covers one pixel, again at each LateUpdate to follow a
 * resized screen.
 */
#include "Game/Core/ScreenCamera.h"

#include "Engine/Render/Camera.h"
#include "Engine/Render/Screen.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"

namespace Game::LevelPlay {

void ScreenCamera::Fit() {
    auto camera = Owner().GetComponent<Engine::Render::Camera>();
    if (!camera) return;
    const float width = static_cast<float>(Engine::Render::Screen::Width());
    const float height = static_cast<float>(Engine::Render::Screen::Height());
    // For 1080x1920 the centre is (540, 960) and the half height 960, so y spans 0 to 1920.
    Owner().GetTransform()->SetPosition({width * 0.5f, height * 0.5f, -10.f});
    camera->SetOrthographicSize(height * 0.5f);
}

}  // namespace Game::LevelPlay
