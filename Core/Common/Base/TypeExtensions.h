#pragma once

#include "Core/Common/Base/RegisteredType.h"

namespace Core::Common {

class TypeExtensions {
public:
    // Whether the type or a class down its base chain implements the interface, directly or
    // through an interface that extends it. A type does not implement itself; null gives false.
    static bool ImplementInterface(const RegisteredType* type, const RegisteredType* interfaceType);
};

}  // namespace Core::Common
