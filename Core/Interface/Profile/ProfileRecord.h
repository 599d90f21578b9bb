#pragma once

#include <atomic>
#include <cmath>
#include <concepts>
#include <type_traits>
#include <utility>

#include "Core/Json/JsonPolymorphicBase.h"

namespace Core::Interface::Profile {

// Base of every persisted piece of player state. One process-wide dirty flag covers all
// records: any change raises it and the profile service writes the whole profile on the
// next late tick. Constructing a record raises it too (a record read from a file or made
// on first use is new state), so a load is always followed by a save.
//
// Records belong to the main thread; the flag is atomic only so that reading it from
// elsewhere is defined. It is never written to JSON.
class ProfileRecord : public virtual Core::Json::JsonPolymorphicBase {
public:
    ProfileRecord() { SetDirty(); }
    ProfileRecord(const ProfileRecord&) : Core::Json::JsonPolymorphicBase() { SetDirty(); }
    ProfileRecord& operator=(const ProfileRecord&) {
        SetDirty();
        return *this;
    }
    ~ProfileRecord() override = default;

    static bool Dirty() { return _dirty.load(std::memory_order_relaxed); }
    // Records call it after changing a collection or a nested object in place.
    static void SetDirty() { _dirty.store(true, std::memory_order_relaxed); }
    // Clears the flag; only the profile save calls it.
    static void Reset() { _dirty.store(false, std::memory_order_relaxed); }

protected:
    // Stores a different value and raises the flag; an equal value changes nothing.
    // Equality is by value (a NaN equals a NaN; strings by text; pointers by identity
    // unless the class compares its objects otherwise).
    template <class T, class U>
    requires std::assignable_from<T&, U&&>
    bool Set(T& field, U&& value) {
        if (Equal(field, value)) return false;
        field = std::forward<U>(value);
        SetDirty();
        return true;
    }

private:
    template <class T, class U>
    static bool Equal(const T& stored, const U& value) {
        if constexpr (std::is_floating_point_v<T> && std::is_arithmetic_v<U>) {
            const T given = static_cast<T>(value);
            return stored == given || (std::isnan(stored) && std::isnan(given));
        } else if constexpr (std::equality_comparable_with<const T&, const U&>) {
            return stored == value;
        } else {
            return stored == T(value);
        }
    }

    static inline std::atomic<bool> _dirty{false};
};

}  // namespace Core::Interface::Profile
