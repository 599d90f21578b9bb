#pragma once

#include <map>

#include "Core/Common/Collections/PooledScope.h"

namespace Core::Common {

// Lends a dictionary sorted by key; emptied when returned.
template <class TKey, class TValue>
using SortedDictionaryScope = PooledScope<std::map<TKey, TValue>>;

}  // namespace Core::Common
