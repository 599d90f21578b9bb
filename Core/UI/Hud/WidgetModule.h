#pragma once

#include <memory>

#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/UI/Hud/HUDEvent.h"
#include "Core/UI/Hud/WidgetModuleLook.h"
#include "Core/UI/Injection/UIModule.h"

namespace Core::UI {

template <class T = void>
class WidgetModule;

// A feature's widget that the HUD injects into one of its roots: it plays "HUD_Appear" when
// enabled and "HUD_Hide" when the HUD starts to hide, unless it is locked, in which case it
// keeps its look through the HUD's show and hide. WidgetModule<T> takes injections of type T.
template <>
class WidgetModule<void> : public UIModule<>, public Core::Events::HandlesEvents<WidgetModule<void>> {
public:
    static void DeclareHandlers(Core::Events::HandlerTable<WidgetModule<void>>& t) {
        t.On(HUDEvent::HIDE_INITIATION, &WidgetModule<void>::OnHUDHideInitiation);
    }

    void SetAnimator(const std::shared_ptr<Engine::Animation::Animator>& animator) {
        _look.SetAnimator(animator);
    }
    bool Locked() const { return _look.Locked(); }
    void SetLock(bool status) { _look.SetLock(status); }
    void OnHUDHideInitiation() { _look.Hide(); }

protected:
    void OnEnable() override { _look.Appear(); }

private:
    WidgetModuleLook _look;
};

template <class T>
class WidgetModule : public UIModule<T>, public Core::Events::HandlesEvents<WidgetModule<T>> {
public:
    static void DeclareHandlers(Core::Events::HandlerTable<WidgetModule<T>>& t) {
        t.On(HUDEvent::HIDE_INITIATION, &WidgetModule<T>::OnHUDHideInitiation);
    }

    void SetAnimator(const std::shared_ptr<Engine::Animation::Animator>& animator) {
        _look.SetAnimator(animator);
    }
    bool Locked() const { return _look.Locked(); }
    void SetLock(bool status) { _look.SetLock(status); }
    void OnHUDHideInitiation() { _look.Hide(); }

protected:
    void OnEnable() override { _look.Appear(); }

private:
    WidgetModuleLook _look;
};

}  // namespace Core::UI
