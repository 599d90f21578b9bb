/*
 * Answers interface queries by climbing the base chain and searching each level's interfaces
 * depth-first, comparing registered types by address.
 */
#include "Core/Common/Base/TypeExtensions.h"

namespace Core::Common {

bool TypeExtensions::ImplementInterface(const RegisteredType* type, const RegisteredType* interfaceType) {
    if (interfaceType == nullptr) return false;
    for (; type != nullptr; type = type->BaseType()) {
        for (const RegisteredType* implemented : type->Interfaces()) {
            if (implemented == interfaceType) return true;
            // Follows what the implemented interface itself lists or inherits.
            if (ImplementInterface(implemented, interfaceType)) return true;
        }
    }
    return false;
}

}  // namespace Core::Common
