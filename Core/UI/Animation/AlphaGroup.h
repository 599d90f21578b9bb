#pragma once

#include <memory>
#include <vector>

#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tween/Ease.h"

namespace Engine::Render {
class SpriteRenderer;
}
namespace Engine::UI {
class Text;
}
namespace Engine::Tween {
class Tween;
}

namespace Core::UI {

// Fades a set of sprites and labels together. A group that syncs with its parent follows the
// nearest group above it through its ParentAlpha curve, and passes its own alpha on to the
// groups that follow it. Alpha may be changed freely; the late tick applies a changed value.
class AlphaGroup : public Engine::Scene::Component {
public:
    float Alpha() const { return _alphaValue; }
    void SetAlphaValue(float alpha) { _alphaValue = alpha; }
    // Applies at once, to this group and every group that follows it.
    void SetAlpha(float value);
    // From `from` to `to` over the duration with AlphaAnimationEasing; a running animation
    // stops where it is.
    void AnimateAlpha(float from, float to, float duration);

    void SetSpriteRenderers(const std::vector<std::shared_ptr<Engine::Render::SpriteRenderer>>& sprites);
    void SetTexts(const std::vector<std::shared_ptr<Engine::UI::Text>>& texts);
    bool UpdateEveryFrame = false;
    bool SyncWithParent = false;
    Engine::Animation::AnimationCurve ParentAlpha =
        Engine::Animation::AnimationCurve::Linear(0.f, 0.f, 1.f, 1.f);
    Engine::Tween::Ease AlphaAnimationEasing = Engine::Tween::Ease::InOutCubic;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    // Components and groups of the same tree: weak, as strong handles would hold it.
    std::vector<std::weak_ptr<Engine::Render::SpriteRenderer>> _sprites;
    std::vector<std::weak_ptr<Engine::UI::Text>> _texts;
    std::vector<std::weak_ptr<AlphaGroup>> _children;
    std::weak_ptr<AlphaGroup> _parent;
    std::shared_ptr<Engine::Tween::Tween> _alphaAnimation;
    float _alphaValue = 1.f;
    float _alpha = 1.f;
};

}  // namespace Core::UI
