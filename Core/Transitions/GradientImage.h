#pragma once

#include "Engine/Scene/Math.h"
#include "Engine/UI/Graphic.h"

namespace Core::Transitions {

// A rectangle shaded from one colour at its top to another at its bottom (the loading
// screen's background).
class GradientImage : public Engine::UI::Graphic {
public:
    Engine::Scene::Color Top() const { return _top; }
    Engine::Scene::Color Bottom() const { return _bottom; }
    void SetColors(Engine::Scene::Color top, Engine::Scene::Color bottom) {
        _top = top;
        _bottom = bottom;
    }

    void Populate(Engine::Render::DrawList& list, float alpha, float pixelScale) override;

private:
    Engine::Scene::Color _top = Engine::Scene::Color::White();
    Engine::Scene::Color _bottom = Engine::Scene::Color::White();
};

}  // namespace Core::Transitions
