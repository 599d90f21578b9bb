#pragma once

#include <list>
#include <utility>

#include "Core/Common/Base/NullValue.h"

namespace Core::Common {

// First-in first-out store of idle reusable items (the audio controller's idle sources).
// It is a linked list, so its count and the list operations are available too.
template <class T>
class Pool : public std::list<T> {
public:
    // The oldest stored item, removed; the empty value when the pool is empty.
    T Fetch() {
        if (this->empty()) return T{};
        T item = std::move(this->front());
        this->pop_front();
        return item;
    }

    // Appends the item; a null item is ignored. No size limit and no duplicate check.
    void Store(T item) {
        if (IsNullValue(item)) return;
        this->push_back(std::move(item));
    }
};

}  // namespace Core::Common
