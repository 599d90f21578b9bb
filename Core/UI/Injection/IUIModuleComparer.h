#pragma once

#include "Core/UI/Injection/UIModule.h"

namespace Core::UI {

// On a UIModuleRoot's object: orders the root's modules instead of their Order.
class IUIModuleComparer {
public:
    virtual ~IUIModuleComparer() = default;
    // Whether a goes before b.
    virtual bool Less(const UIModule<>& a, const UIModule<>& b) const = 0;
};

}  // namespace Core::UI
