#pragma once

#include <queue>

#include "Core/Common/Collections/PooledScope.h"

namespace Core::Common {

// Lends a first-in first-out queue; emptied when returned.
template <class T>
using QueueScope = PooledScope<std::queue<T>>;

}  // namespace Core::Common
