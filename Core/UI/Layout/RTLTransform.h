#pragma once

#include "Core/UI/Layout/RTLComponent.h"

namespace Core::UI {

// Mirrors its object's subtree horizontally under a right-to-left locale.
class RTLTransform : public RTLComponent {
protected:
    void Awake() override;
    void Validate(bool rtl) override;

private:
    float _scale = 1.f;
};

}  // namespace Core::UI
