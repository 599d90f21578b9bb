#pragma once

#include <memory>

namespace Engine::Animation {
class Animator;
}

namespace Core::UI {

// What every widget module does with its animator: "HUD_Appear" when enabled, "HUD_Hide" when
// the HUD starts to hide, neither while locked ("Locked" on the animator).
class WidgetModuleLook {
public:
    static const int AppearState;
    static const int HideState;
    static const int LockedParameter;

    // In the module's own tree: held weakly.
    void SetAnimator(const std::shared_ptr<Engine::Animation::Animator>& animator) { _animator = animator; }
    bool Locked() const { return _lock; }
    void SetLock(bool status);
    void Appear() const;
    void Hide() const;

private:
    std::weak_ptr<Engine::Animation::Animator> _animator;
    bool _lock = false;
};

}  // namespace Core::UI
