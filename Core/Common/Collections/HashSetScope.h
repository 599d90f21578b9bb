#pragma once

#include <unordered_set>

#include "Core/Common/Collections/PooledScope.h"

namespace Core::Common {

// Lends a hash set; emptied when returned.
template <class T>
using HashSetScope = PooledScope<std::unordered_set<T>>;

}  // namespace Core::Common
