#pragma once

#include <concepts>
#include <memory>
#include <queue>
#include <stack>
#include <utility>

#include "Core/Common/Base/Stopwatch.h"
#include "Core/Common/Collections/PoolUtility.h"

namespace Core::Common {

namespace detail {

// Empties an instance for its next borrower, keeping its reserved capacity.
template <class T>
void ResetPooled(T& value) {
    if constexpr (std::same_as<T, Stopwatch>) {
        value.Reset();
    } else if constexpr (requires { value.clear(); }) {
        value.clear();
    } else if constexpr (requires { value.Clear(); }) {
        value.Clear();
    } else {
        // std::queue and std::stack hide their container; clear it in place.
        struct Access : T {
            static void Clear(T& adaptor) { (adaptor.*&Access::c).clear(); }
        };
        Access::Clear(value);
    }
}

}  // namespace detail

// Lends a pooled instance for the length of a block: Create hands out an empty instance
// from the pool of its type, and the end of the scope (Dispose, or the destructor when the
// block is left, also by an exception) empties it and returns it. The borrower must not
// keep the instance beyond the scope. A second Dispose does nothing.
template <class T>
class PooledScope {
public:
    PooledScope() = default;
    PooledScope(const PooledScope&) = delete;
    PooledScope& operator=(const PooledScope&) = delete;
    PooledScope(PooledScope&& other) noexcept : _value(std::move(other._value)) {}
    PooledScope& operator=(PooledScope&& other) noexcept {
        if (this != &other) {
            Dispose();
            _value = std::move(other._value);
        }
        return *this;
    }
    ~PooledScope() { Dispose(); }

    static PooledScope Create(T*& value) {
        PooledScope scope(PoolUtility<T>::Pull());
        value = scope._value.get();
        return scope;
    }
    static PooledScope Create() { return PooledScope(PoolUtility<T>::Pull()); }

    T& operator*() const { return *_value; }
    T* operator->() const { return _value.get(); }
    T* Get() const { return _value.get(); }

    void Dispose() {
        if (!_value) return;
        detail::ResetPooled(*_value);
        PoolUtility<T>::Push(std::move(_value));
    }

private:
    explicit PooledScope(std::unique_ptr<T> value) : _value(std::move(value)) {}

    std::unique_ptr<T> _value;
};

}  // namespace Core::Common
