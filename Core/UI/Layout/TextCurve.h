#pragma once

#include <memory>
#include <vector>

#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Scene/Component.h"
#include "Engine/UI/Text.h"

namespace Core::UI {

// Bends a label's line of characters along a height curve over the label's width: each
// character is raised by the curve and turned along its slope.
class TextCurve : public Engine::Scene::Component {
public:
    std::shared_ptr<Engine::UI::Text> Text;
    // Height over the label's width, sampled at 0..1, in units of Scale.
    Engine::Animation::AnimationCurve Curve{{0.f, 0.f}, {0.5f, 0.5f}, {1.f, 0.f}};
    float Scale = 10.f;

    const Engine::Animation::AnimationCurve& CurveCache() const { return _curveCache; }
    float ScaleCache() const { return _scaleCache; }
    void SetDirty() { _dirty = true; }

    // The bend of the characters' corners for a label spanning minX..maxX.
    static void Bend(std::vector<Engine::UI::Text::CharVertices>& vertices,
                     const Engine::Animation::AnimationCurve& curve, float scale, float minX, float maxX);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Animation::AnimationCurve _curveCache;
    float _scaleCache = 10.f;
    bool _dirty = false;
    float _lastScale = 10.f;
};

}  // namespace Core::UI
