#pragma once

#include <string>

#include "Core/Json/JsonEnumTable.h"

namespace Core::Quorrel {

// The status of a live-ops campaign or A/B test, written and read as the member's name.
enum class QuorrelStatus { ACTIVE = 0, HIDDEN = 1, COMPLETED = 2, SUSPENDED = 3, DEACTIVATED = 4 };
CORE_JSON_ENUM(QuorrelStatus, ACTIVE, HIDDEN, COMPLETED, SUSPENDED, DEACTIVATED)

// The member's name ("ACTIVE"), or its number as text for a value without one.
std::string ToString(QuorrelStatus status);

}  // namespace Core::Quorrel
