#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Render/DrawList.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Math.h"

namespace Engine::UI {

// Base of what a canvas draws and hits: geometry in the local space of its rect transform
// (pixels, the pivot at the origin), a colour, and whether it takes raycasts.
//
// The UI system keeps what a graphic drew while nothing it reads changed. A graphic whose
// geometry depends only on its own properties (each setter marking the change), its rect,
// the inherited alpha and the pixel scale says so with KeepsGeometry; any other is asked
// for its geometry again every frame.
class Graphic : public Engine::Scene::Component {
public:
    Engine::Scene::Color GetColor() const { return _color; }
    void SetColor(Engine::Scene::Color color) {
        if (_color == color) return;
        _color = color;
        MarkChanged(false);
    }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) {
        if (_color.a == alpha) return;
        _color.a = alpha;
        MarkChanged(false);
    }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool on) {
        if (_raycastTarget == on) return;
        _raycastTarget = on;
        MarkChanged(false);
    }
    virtual bool KeepsGeometry() const { return false; }

    // Local-space triangles; `alpha` is the inherited canvas group alpha.
    virtual void Populate(Engine::Render::DrawList& list, float alpha, float pixelScale) = 0;
    // Whether a local point (already inside the rect) hits this graphic.
    virtual bool HitTest(Engine::Scene::Vec2 /*local*/) const { return true; }
    // Preferred size for layout; negative when the graphic has none.
    virtual Engine::Scene::Vec2 PreferredSize() const { return {-1.f, -1.f}; }

protected:
    Engine::Scene::Color _color = Engine::Scene::Color::White();
    bool _raycastTarget = true;

private:
    friend class UISystem;
    // What Populate gave last and for which inputs, kept by the UI system.
    struct Kept {
        bool valid = false;
        std::uint64_t stamp = 0;
        Engine::Scene::Rect rect;
        float alpha = 0.f, pixelScale = 0.f;
        Engine::Render::DrawList list;
        // The same vertices in screen pixels, for one world matrix and screen height.
        bool placed = false;
        Engine::Scene::Matrix4x4 toWorld;
        float screenH = 0.f;
        std::vector<Engine::Render::Vertex> screen;
        // Counts each new placing of `screen`, so a canvas knows which graphics to copy again.
        std::uint64_t revision = 0;
    };
    Kept _kept;
};

// Takes touches and draws nothing.
class TouchZone : public Graphic {
public:
    void Populate(Engine::Render::DrawList&, float, float) override {}
    bool KeepsGeometry() const override { return true; }
};

// Clips the drawing and the hits of its descendants to its rect.
class Mask : public Engine::Scene::Component {
public:
    bool ShowMaskGraphic() const { return _show; }
    void SetShowMaskGraphic(bool show) {
        _show = show;
        MarkChanged(false);
    }

private:
    bool _show = true;
};

}  // namespace Engine::UI
