#pragma once

#include <memory>

#include "Engine/Scene/Component.h"

namespace Engine::Scene {
class RectTransform;
}

namespace Core::UI {

class ClickHandler;
class UIAnimator;
class UIVeil;

// The parts of a window: its content root, and the veil, animator and close control, each
// of which may be missing. Held weakly: they live in the window's own tree.
class UIContainer : public Engine::Scene::Component {
public:
    void SetParts(const std::shared_ptr<Engine::Scene::RectTransform>& root,
                  const std::shared_ptr<UIVeil>& veil, const std::shared_ptr<UIAnimator>& animator,
                  const std::shared_ptr<ClickHandler>& close) {
        _root = root;
        _veil = veil;
        _animator = animator;
        _close = close;
    }

    std::shared_ptr<Engine::Scene::RectTransform> Root() const { return _root.lock(); }
    std::shared_ptr<UIVeil> Veil() const { return _veil.lock(); }
    std::shared_ptr<UIAnimator> Animator() const { return _animator.lock(); }
    std::shared_ptr<ClickHandler> Close() const { return _close.lock(); }

private:
    std::weak_ptr<Engine::Scene::RectTransform> _root;
    std::weak_ptr<UIVeil> _veil;
    std::weak_ptr<UIAnimator> _animator;
    std::weak_ptr<ClickHandler> _close;
};

}  // namespace Core::UI
