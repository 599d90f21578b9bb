#pragma once

#include "Engine/Render/DrawList.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Math.h"

namespace Engine::UI {

// Base of what a canvas draws and hits: geometry in the local space of its rect transform
// (pixels, the pivot at the origin), a colour, and whether it takes raycasts.
class Graphic : public Engine::Scene::Component {
public:
    Engine::Scene::Color GetColor() const { return _color; }
    void SetColor(Engine::Scene::Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool on) { _raycastTarget = on; }

    // Local-space triangles; `alpha` is the inherited canvas group alpha.
    virtual void Populate(Engine::Render::DrawList& list, float alpha, float pixelScale) = 0;
    // Whether a local point (already inside the rect) hits this graphic.
    virtual bool HitTest(Engine::Scene::Vec2 /*local*/) const { return true; }
    // Preferred size for layout; negative when the graphic has none.
    virtual Engine::Scene::Vec2 PreferredSize() const { return {-1.f, -1.f}; }

protected:
    Engine::Scene::Color _color = Engine::Scene::Color::White();
    bool _raycastTarget = true;
};

// Takes touches and draws nothing.
class TouchZone : public Graphic {
public:
    void Populate(Engine::Render::DrawList&, float, float) override {}
};

// Clips the drawing and the hits of its descendants to its rect.
class Mask : public Engine::Scene::Component {
public:
    bool ShowMaskGraphic() const { return _show; }
    void SetShowMaskGraphic(bool show) { _show = show; }

private:
    bool _show = true;
};

}  // namespace Engine::UI
