#pragma once

#include "Core/Common/PooledScope.h"
#include "Core/Common/Stopwatch.h"

namespace Core::Common {

// Lends a stopwatch; stopped and set back to zero when returned.
using StopwatchScope = PooledScope<Stopwatch>;

}  // namespace Core::Common
