#pragma once

#include "Engine/Scene/Math.h"

namespace Game::Quillon {

// What the layout reads of a UI rectangle and its root canvas in one frame.
struct WorldLayoutRectInfo {
    // The centre of the rectangle's world bounds, in the UI camera's world.
    Engine::Scene::Vec3 WorldCenter;
    Engine::Scene::Vec2 AnchorMin;
    Engine::Scene::Vec2 AnchorMax;
    Engine::Scene::Vec2 SizeDelta;
    // The root canvas's pixel rectangle and scale factor.
    float CanvasWidth = 0.f;
    float CanvasHeight = 0.f;
    float ScaleFactor = 1.f;
};

}  // namespace Game::Quillon
