#pragma once

#include <typeinfo>
#include <vector>

#include "Core/Common/Base/RegisteredType.h"
#include "Core/Common/Base/TypeModule.h"

namespace Core::Common {

// The registry of the classes, interfaces and value types the system's own modules define,
// module by module in the order the modules were added and, within a module, in declaration
// order. Modules add their declarations at start-up, before the first query; the registry is
// built on the first query and never changes afterwards. Modules named "Engine" or
// "Engine.*" (the engine layer) are left out of it; types outside the registry that a
// declaration names as base or interface are still known (RegisteredType::InRegistry false).
// Thread-safe.
class ReflectionUtils {
public:
    // Throws std::logic_error "The type registry is already built." after the first query, and
    // std::invalid_argument when a type is already declared by an earlier module.
    static void AddModule(TypeModule module);

    static const std::vector<const RegisteredType*>& GetAllTypes();

    // The registry's entries assignable to T (T itself, its subclasses, its implementers,
    // interfaces extending it), in registry order; cached per T.
    template <class T>
    static const std::vector<const RegisteredType*>& GetAllTypesOf();
    static std::vector<const RegisteredType*> GetAllTypesOf(const std::type_info& type);

    // Every interface of the type (inherited ones included), followed by what this yields for
    // its base class, down the chain: an interface implemented at several levels comes once
    // per level. Empty for null.
    static std::vector<const RegisteredType*> GetTypeInterfaces(const RegisteredType* type);

    // The entry of a type (in the registry or named by a declaration); null when unknown.
    static const RegisteredType* Find(const std::type_info& type);
    template <class T>
    static const RegisteredType* Of() {
        return Find(typeid(T));
    }
};

// The per-kind lists behind GetAllTypesOf, built on the first request for that T.
template <class T>
class TypesHolder {
public:
    static const std::vector<const RegisteredType*>& Types() {
        static const std::vector<const RegisteredType*> _types = ReflectionUtils::GetAllTypesOf(typeid(T));
        return _types;
    }
};

template <class T>
const std::vector<const RegisteredType*>& ReflectionUtils::GetAllTypesOf() {
    return TypesHolder<T>::Types();
}

}  // namespace Core::Common
