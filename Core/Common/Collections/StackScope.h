#pragma once

#include <stack>

#include "Core/Common/Collections/PooledScope.h"

namespace Core::Common {

// Lends a stack; emptied when returned.
template <class T>
using StackScope = PooledScope<std::stack<T>>;

}  // namespace Core::Common
