#pragma once

#include <memory>

#include "Core/UI/StateViews/StateView.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Math.h"
#include "Game/Quillon/Model/BackgroundType.h"

namespace Engine::Scene {
class GameObject;
}

namespace Game::Quillon {

class BackgroundView;

class CameraColorStateData : public Core::UI::StateViewData {
public:
    Engine::Scene::Color Color{0.f, 0.f, 0.f, 1.f};
};

// Sets the colour a camera clears the frame with.
class StateViewCameraColor final : public Core::UI::StateView<Engine::Render::Camera, CameraColorStateData> {
protected:
    void Apply(Engine::Render::Camera& target, const CameraColorStateData& data) override;
};

// The clear colour of a level's background: the top of the default blue gradient for Blue,
// dark tints of the other kinds, so the light board keeps its contrast on every one.
const char* LevelBackgroundColor(BackgroundType type);

// Gives the gameplay camera's object its background view: the camera's clear colour follows
// the background the board reports. Starts on Blue.
std::shared_ptr<BackgroundView> AddLevelBackground(const std::shared_ptr<Engine::Scene::GameObject>& camera);

}  // namespace Game::Quillon
