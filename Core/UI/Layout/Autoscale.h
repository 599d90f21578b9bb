#pragma once

#include <memory>

#include "Engine/Scene/Component.h"

namespace Engine::Scene {
class RectTransform;
}

namespace Core::UI {

// Shrinks the children of a column when their heights (and the reserved extra height) do
// not fit the column; a factor once applied stays.
class Autoscale : public Engine::Scene::Component {
public:
    void SetParent(std::shared_ptr<Engine::Scene::RectTransform> parent) { _parent = std::move(parent); }
    void SetExtraHeight(float height) { _extraHeight = height; }
    float Scale() const { return _scale; }
    // One correction step (the late tick runs it every frame).
    void Fit();

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Engine::Scene::RectTransform> _parent;
    float _extraHeight = 0.f;
    float _scale = 1.f;
};

}  // namespace Core::UI
