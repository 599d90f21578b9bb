#pragma once

#include "Engine/Scene/Component.h"

namespace Game::LevelPlay {

// Keeps the camera on its object looking at the screen in pixels (the origin at the lower
// left), as the screen-space canvases lay out: the UI camera through which points on the
// board and on the HUD are converted.
class ScreenCamera final : public Engine::Scene::Component {
public:
    void Fit();

protected:
    void Awake() override { Fit(); }
    void LateUpdate() override { Fit(); }
};

}  // namespace Game::LevelPlay
