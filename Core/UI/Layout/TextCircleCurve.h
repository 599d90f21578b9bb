#pragma once

#include <memory>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Math.h"
#include "Engine/UI/Text.h"

namespace Core::UI {

enum class DirtyMode { None = 0, MeshModifyOnly = 1, FullRebuild = 2 };

// Lays a label's characters on a circular arc that touches the unbent baseline at the pivot.
// A positive radius bends the line into a bowl, a negative one into an arch; the arc length
// from the pivot equals the horizontal distance in the unbent text.
class TextCircleCurve : public Engine::Scene::Component {
public:
    void SetText(std::shared_ptr<Engine::UI::Text> text) { _text = std::move(text); }

    Engine::Scene::Vec2 Pivot() const { return _pivot; }
    void SetPivot(Engine::Scene::Vec2 pivot);
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    // Degrees; turns the whole arc around the pivot.
    float Angle() const { return _angle; }
    void SetAngle(float angle);
    bool AllowDeformation() const { return _allowDeformation; }
    // False moves and turns each character as a rigid quad; true maps every corner.
    void SetAllowDeformation(bool allow);
    Engine::Scene::Vec2 Center() const;
    // Derives the angle and the radius from a wanted centre (keeping the radius' sign).
    void SetCenter(Engine::Scene::Vec2 center);
    DirtyMode Dirty() const { return _dirty; }
    void SetDirty(DirtyMode mode);

    // One point mapped as the deforming mode does; `angle` gets the angle used (radians).
    Engine::Scene::Vec3 RotatePoint(Engine::Scene::Vec3 point, float& angle) const;
    // The arc mapping of the characters' corners with the current settings.
    void Map(std::vector<Engine::UI::Text::CharVertices>& vertices) const;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    float AngleOf(float x) const;
    void Install();

    std::shared_ptr<Engine::UI::Text> _text;
    Engine::Scene::Vec2 _pivot{};
    float _radius = 0.f;
    float _angle = 0.f;
    bool _allowDeformation = false;
    DirtyMode _dirty = DirtyMode::MeshModifyOnly;
};

}  // namespace Core::UI
