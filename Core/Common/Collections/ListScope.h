#pragma once

#include <vector>

#include "Core/Common/Collections/PooledScope.h"

namespace Core::Common {

// Lends a list; emptied, its elements released when returned.
template <class T>
using ListScope = PooledScope<std::vector<T>>;

}  // namespace Core::Common
