#pragma once

#include <memory>

#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/UI/UIModule.h"

namespace Engine::Animation {
class Animator;
}

namespace Core::UI {

// A feature's widget that the HUD injects into one of its roots: it plays "HUD_Appear" when
// enabled and "HUD_Hide" when the HUD starts to hide, unless it is locked ("Locked" on its
// animator), in which case it keeps its look through the HUD's show and hide.
class WidgetModule : public UIModule<>, public Core::Events::HandlesEvents<WidgetModule> {
public:
    static const int AppearState;
    static const int HideState;
    static const int LockedParameter;

    static void DeclareHandlers(Core::Events::HandlerTable<WidgetModule>& t);

    void SetAnimator(const std::shared_ptr<Engine::Animation::Animator>& animator) { _animator = animator; }
    bool Locked() const { return _lock; }
    void SetLock(bool status);
    void OnHUDHideInitiation();

protected:
    void OnEnable() override;

private:
    // In the module's own tree.
    std::weak_ptr<Engine::Animation::Animator> _animator;
    bool _lock = false;
};

}  // namespace Core::UI
