#pragma once

#include <functional>

#include "Engine/Runtime/Signal.h"
#include "Engine/UI/Selectable.h"

namespace Engine::UI {

// The click event of a button: a signal whose listeners a screen replaces as it is
// reused (RemoveAllListeners, then AddListener).
class ButtonClickedEvent : public Engine::Runtime::Signal<> {
public:
    Handle AddListener(std::function<void()> listener) { return Add(std::move(listener)); }
    bool RemoveListener(Handle handle) { return Remove(handle); }
    void RemoveAllListeners() { Clear(); }
};

// A control that announces a click (or a submit while selected) when interactable.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    ButtonClickedEvent& OnClick() { return _onClick; }

    void OnPointerClick(PointerEventData& data) override;
    void OnSubmit() override;

private:
    void Press();
    ButtonClickedEvent _onClick;
};

}  // namespace Engine::UI
