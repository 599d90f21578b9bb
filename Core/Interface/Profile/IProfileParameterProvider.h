#pragma once

#include "Core/Interface/Profile/ProfileParameters.h"

namespace Core::Interface::Profile {

// A record that adds pairs to the profile's parameter list. Pairs with an empty or blank
// key, or a null value, are left out of the list.
class IProfileParameterProvider {
public:
    virtual ~IProfileParameterProvider() = default;
    virtual ProfileParameters Parameters() const = 0;
};

}  // namespace Core::Interface::Profile
