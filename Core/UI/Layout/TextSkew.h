#pragma once

#include <memory>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/UI/Text.h"

namespace Core::UI {

// Slants every character of a label by an angle around its own baseline centre; positive
// angles lean the tops to the right.
class TextSkew : public Engine::Scene::Component {
public:
    std::shared_ptr<Engine::UI::Text> Text;
    // Degrees; taken into use by SetDirty, or by the next frame's check.
    float Angle = 0.f;

    void SetDirty();
    float AngleInUse() const { return _angle; }
    // The slant of the characters' corners by `degrees`.
    static void Skew(std::vector<Engine::UI::Text::CharVertices>& vertices, float degrees);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool _dirty = false;
    float _angle = 0.f;
};

}  // namespace Core::UI
