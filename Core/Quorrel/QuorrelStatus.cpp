/*
 * Turns a status into text: ACTIVE gives "ACTIVE", a nameless 7 gives "7".
 */
#include "Core/Quorrel/QuorrelStatus.h"

namespace Core::Quorrel {

std::string ToString(QuorrelStatus status) {
    std::string_view name = JsonEnumNames(status).NameOf(status);
    if (!name.empty()) return std::string(name);
    return std::to_string(static_cast<int>(status));
}

}  // namespace Core::Quorrel
