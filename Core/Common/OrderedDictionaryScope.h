#pragma once

#include "Core/Common/OrderedDictionary.h"

#include "Core/Common/PooledScope.h"

namespace Core::Common {

// Lends an OrderedDictionary; emptied when returned.
template <class TKey, class TValue>
using OrderedDictionaryScope = PooledScope<OrderedDictionary<TKey, TValue>>;

}  // namespace Core::Common
