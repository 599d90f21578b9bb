#pragma once

#include "Core/Common/Base/OrderedDictionary.h"

#include "Core/Common/Collections/PooledScope.h"

namespace Core::Common {

// Lends an OrderedDictionary; emptied when returned.
template <class TKey, class TValue>
using OrderedDictionaryScope = PooledScope<OrderedDictionary<TKey, TValue>>;

}  // namespace Core::Common
