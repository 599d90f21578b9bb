#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Engine/Scene/Math.h"
#include "Engine/Scene/Transform.h"
#include "Game/Advisor/TutorialAdvisorModel.h"

namespace Game::Advisor {

// A hand that taps on a fixed position or follows an anchor. IsUI: the target is in the
// interface camera's world already; otherwise it is in the board's and is converted.
class QuillonTapAdvisorModel final : public TutorialAdvisorModel {
public:
    static constexpr const char* Address = "Game/Advisor/TapPointer";

    QuillonTapAdvisorModel(Engine::Scene::Vec3 scenePosition, std::optional<float> rotation, bool isUI,
                           std::string sortingLayer, int order)
        : TutorialAdvisorModel(Address, std::move(sortingLayer), order),
          _scenePosition(scenePosition),
          _isUI(isUI),
          _rotation(rotation.value_or(0.f)) {}
    QuillonTapAdvisorModel(const std::shared_ptr<Engine::Scene::Transform>& anchor,
                           std::optional<float> rotation, bool isUI, std::string sortingLayer, int order)
        : TutorialAdvisorModel(Address, std::move(sortingLayer), order),
          _isUI(isUI),
          _rotation(rotation.value_or(0.f)),
          _hasAnchor(anchor != nullptr),
          _anchor(anchor) {}

    Engine::Scene::Vec3 ScenePosition() const { return _scenePosition; }
    bool IsUI() const { return _isUI; }
    float Rotation() const { return _rotation; }
    // Weak: the pointer does not keep a board cell or a button alive.
    std::shared_ptr<Engine::Scene::Transform> Anchor() const { return _anchor.lock(); }
    bool HasAnchor() const { return _hasAnchor; }

private:
    Engine::Scene::Vec3 _scenePosition;
    bool _isUI = false;
    float _rotation = 0.f;
    bool _hasAnchor = false;
    std::weak_ptr<Engine::Scene::Transform> _anchor;
};

}  // namespace Game::Advisor
