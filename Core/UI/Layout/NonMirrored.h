#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Math.h"

namespace Core::UI {

// Flips itself back under an odd number of mirrored ancestors, so texts and icons stay
// readable in a mirrored layout.
class NonMirrored : public Engine::Scene::Component {
public:
    void SetScale(Engine::Scene::Vec2 scale) { _scale = scale; }
    void Refresh();

protected:
    void Start() override;
    void OnTransformParentChanged() override;

private:
    Engine::Scene::Vec2 _scale{1.f, 1.f};
};

}  // namespace Core::UI
