#pragma once

#include "Core/Common/PooledScope.h"
#include "Core/Common/Properties.h"

namespace Core::Common {

// Lends a Properties bag; emptied when returned, its IgnoreNullValues flag left as the
// borrower left it.
using PropertiesScope = PooledScope<Properties>;

}  // namespace Core::Common
