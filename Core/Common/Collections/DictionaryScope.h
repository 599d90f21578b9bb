#pragma once

#include <unordered_map>

#include "Core/Common/Collections/PooledScope.h"

namespace Core::Common {

// Lends a hash dictionary; emptied when returned.
template <class TKey, class TValue>
using DictionaryScope = PooledScope<std::unordered_map<TKey, TValue>>;

}  // namespace Core::Common
