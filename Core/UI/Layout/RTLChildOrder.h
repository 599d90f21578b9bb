#pragma once

#include "Core/UI/Layout/RTLComponent.h"

namespace Core::UI {

// Reverses the order of its object's children when the reading direction changes.
class RTLChildOrder : public RTLComponent {
protected:
    void Validate(bool rtl) override;
};

}  // namespace Core::UI
