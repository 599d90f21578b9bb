#pragma once

#include <memory>

#include "Engine/Runtime/Signal.h"
#include "Engine/UI/Selectable.h"

namespace Engine::UI {

class Graphic;

// An on/off control: a click or submit flips it; the checkmark graphic is shown while on.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    bool IsOn() const { return _isOn; }
    // Announces OnValueChanged when the value changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    std::shared_ptr<Graphic> Checkmark() const { return _checkmark.lock(); }
    void SetCheckmark(const std::shared_ptr<Graphic>& checkmark);

    Engine::Runtime::Signal<bool> OnValueChanged;

    void OnPointerClick(PointerEventData& data) override;
    void OnSubmit() override;

protected:
    void OnEnable() override;

private:
    void Flip();
    void ShowCheckmark();
    bool _isOn = false;
    std::weak_ptr<Graphic> _checkmark;
};

}  // namespace Engine::UI
