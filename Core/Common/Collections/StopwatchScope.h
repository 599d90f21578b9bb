#pragma once

#include "Core/Common/Base/Stopwatch.h"
#include "Core/Common/Collections/PooledScope.h"

namespace Core::Common {

// Lends a stopwatch; stopped and set back to zero when returned.
using StopwatchScope = PooledScope<Stopwatch>;

}  // namespace Core::Common
