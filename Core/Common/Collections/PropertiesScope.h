#pragma once

#include "Core/Common/Base/Properties.h"
#include "Core/Common/Collections/PooledScope.h"

namespace Core::Common {

// Lends a Properties bag; emptied when returned, its IgnoreNullValues flag left as the
// borrower left it.
using PropertiesScope = PooledScope<Properties>;

}  // namespace Core::Common
