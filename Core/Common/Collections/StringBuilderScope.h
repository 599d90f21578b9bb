#pragma once

#include <string>

#include "Core/Common/Collections/PooledScope.h"

namespace Core::Common {

// Lends a text builder; emptied (its capacity kept) when returned.
using StringBuilderScope = PooledScope<std::string>;

}  // namespace Core::Common
