#pragma once

#include <any>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace Core::Events {

namespace detail {

template <class T>
struct PointerTraits {
    static constexpr bool IsPointer = false;
};
template <class T>
struct PointerTraits<std::shared_ptr<T>> {
    static constexpr bool IsPointer = true;
    static constexpr bool IsShared = true;
    using Element = T;
};
template <class T>
struct PointerTraits<T*> {
    static constexpr bool IsPointer = true;
    static constexpr bool IsShared = false;
    using Element = T;
};

template <class T>
[[noreturn]] void ThrowAs(const void* pointer) {
    throw static_cast<T*>(const_cast<void*>(pointer));
}

}  // namespace detail

// The value of one event member as the member table reads it: empty for "no such member", else
// a copy of the value. A handler parameter receives it when its type is the member's type, or,
// for a pointer member (std::shared_ptr<X> or X*), a pointer to a public base of X.
class MemberValue {
public:
    MemberValue() = default;

    template <class T>
    static MemberValue Of(T value) {
        MemberValue result;
        using Plain = std::remove_cvref_t<T>;
        if constexpr (detail::PointerTraits<Plain>::IsPointer) {
            using Element = typename detail::PointerTraits<Plain>::Element;
            if constexpr (std::is_class_v<std::remove_cv_t<Element>>) {
                if constexpr (detail::PointerTraits<Plain>::IsShared) {
                    result._raw = static_cast<const void*>(value.get());
                    result._owner = value;
                } else {
                    result._raw = static_cast<const void*>(value);
                }
                result._throwAs = &detail::ThrowAs<Element>;
            }
        }
        result._value = Plain(std::move(value));
        return result;
    }

    bool HasValue() const { return _value.has_value(); }
    const std::type_info& Type() const { return _value.type(); }

    // False when the value cannot be passed as a T (an empty value cannot either).
    template <class T>
    bool TryConvert(T& out) const {
        if (!_value.has_value()) return false;
        if (auto* same = std::any_cast<T>(&_value)) {
            out = *same;
            return true;
        }
        if constexpr (detail::PointerTraits<T>::IsPointer) {
            if (!_throwAs) return false;
            using Wanted = typename detail::PointerTraits<T>::Element;
            if (!_raw) {
                out = nullptr;
                return true;
            }
            // The only portable derived-to-base conversion between two types that never meet at
            // compile time is the one the compiler performs when it matches a catch handler.
            try {
                _throwAs(_raw);
            } catch (Wanted* converted) {
                if constexpr (detail::PointerTraits<T>::IsShared) {
                    out = T(_owner, converted);
                } else {
                    out = converted;
                }
                return true;
            } catch (...) {
            }
        }
        return false;
    }

private:
    std::any _value;
    const void* _raw = nullptr;
    std::shared_ptr<const void> _owner;
    void (*_throwAs)(const void*) = nullptr;
};

}  // namespace Core::Events
