#pragma once

#include <memory>
#include <typeinfo>

#include "Game/Quillon/Mechanics/IMechanicController.h"

namespace Game::Quillon {

// The mechanic as a T; null stays null. Anything else is a caller that bypassed the
// exact-type lookup: std::bad_cast.
template <class T>
std::shared_ptr<T> ControllerCast(const IMechanicController::CellMechanicPtr& mechanic) {
    if (!mechanic) return nullptr;
    auto typed = std::dynamic_pointer_cast<T>(mechanic);
    if (!typed) throw std::bad_cast();
    return typed;
}

// Base of the controller of mechanic kind T: the untyped calls reach the typed TickMechanic.
template <class T>
class MechanicController : public IMechanicController {
public:
    const std::type_info& MechanicType() const override { return typeid(T); }
    MechanicControllerFlags Flags() const override { return MechanicControllerFlags::None; }
    void Tick(float /*delta*/) override {}
    void SetupMechanic(const CellMechanicPtr& /*mechanic*/) override {}

    void Tick(const CellMechanicPtr& mechanic, float delta) final {
        TickMechanic(ControllerCast<T>(mechanic), delta);
    }

protected:
    virtual void TickMechanic(const std::shared_ptr<T>& mechanic, float delta) = 0;
};

}  // namespace Game::Quillon
