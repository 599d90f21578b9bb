#pragma once

// Type-erased plumbing behind the templates of Container, Injector and BindingBuilder.
// Nothing here is meant to be used directly.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "Engine/Container/IDisposable.h"
#include "Engine/Container/IInitializable.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Container/ILateDisposable.h"
#include "Engine/Container/ILateTickable.h"
#include "Engine/Container/ITickable.h"

namespace Engine::Container {

class Container;
class Injector;

namespace detail {

// The lifecycle roles and the polymorphic injection interface of one object.
struct Roles {
    std::shared_ptr<IInjectable> injectable;
    std::shared_ptr<IInitializable> initializable;
    std::shared_ptr<ITickable> tickable;
    std::shared_ptr<ILateTickable> lateTickable;
    std::shared_ptr<IDisposable> disposable;
    std::shared_ptr<ILateDisposable> lateDisposable;
};

// What the container knows of a class it injects, made once per class.
struct ObjectType {
    const std::type_info* type;
    // Calls the class's own Inject, or is null when it has none (an IInjectable dynamic type
    // is then still injected through Roles::injectable).
    void (*inject)(void* object, Injector& injector);
    void (*roles)(const std::shared_ptr<void>& object, Roles& out);
};

template <class T>
concept HasInjectMethod = requires(T& object, Injector& injector) {
    object.Inject(injector);
};

// Static type first; a polymorphic object is also searched by its dynamic type.
template <class R, class T>
std::shared_ptr<R> RoleOf(const std::shared_ptr<T>& object) {
    if constexpr (std::is_convertible_v<T*, R*>) {
        return object;
    } else if constexpr (std::is_polymorphic_v<T>) {
        return std::dynamic_pointer_cast<R>(object);
    } else {
        return nullptr;
    }
}

template <class T>
void InjectThunk(void* object, Injector& injector) {
    static_cast<T*>(object)->Inject(injector);
}

template <class T>
constexpr auto InjectFor() -> void (*)(void*, Injector&) {
    if constexpr (HasInjectMethod<T>) {
        return &InjectThunk<T>;
    } else {
        return nullptr;
    }
}

template <class T>
void RolesThunk(const std::shared_ptr<void>& object, Roles& out) {
    auto typed = std::static_pointer_cast<T>(object);
    out.injectable = RoleOf<IInjectable>(typed);
    out.initializable = RoleOf<IInitializable>(typed);
    out.tickable = RoleOf<ITickable>(typed);
    out.lateTickable = RoleOf<ILateTickable>(typed);
    out.disposable = RoleOf<IDisposable>(typed);
    out.lateDisposable = RoleOf<ILateDisposable>(typed);
}

template <class T>
const ObjectType& TypeOf() {
    static_assert(!std::is_const_v<T> && !std::is_volatile_v<T> && !std::is_reference_v<T>,
                  "bind and inject plain class types");
    static const ObjectType type{&typeid(T), InjectFor<T>(), &RolesThunk<T>};
    return type;
}

// Converts a pointer to the bound class into a pointer to one of its contracts.
using ContractCast = void* (*)(void* concrete);

template <class TConcrete, class TContract>
void* CastTo(void* concrete) {
    return static_cast<TContract*>(static_cast<TConcrete*>(concrete));
}

struct ContractSpec {
    const std::type_info* type;
    ContractCast cast;
};

struct Provider;

// One bind statement as the builder collected it.
struct BindRequest {
    const ObjectType* concrete = nullptr;
    std::vector<ContractSpec> contracts;
    std::string id;
    bool ifNotBound = false;
    bool single = true;
    // Default-constructed singles of one class and id share one object in a container.
    bool sharedSingle = false;
    std::function<std::shared_ptr<void>(Container&)> make;  // empty for an instance
    std::shared_ptr<void> instance;                         // points at the bound class
};

// Returns the provider of the binding, or null when IfNotBound skipped every contract.
std::shared_ptr<Provider> Commit(Container& container, BindRequest&& request);
void MakeEager(Container& container, const std::shared_ptr<Provider>& provider);
// Returns a pointer to the contract, or null when optional and missing.
std::shared_ptr<void> Resolve(Container& container, const std::type_info& contract, std::string_view id,
                              bool required, const std::type_info* injecting);
using ResolveSink = void (*)(void* out, std::shared_ptr<void>&& contract);
void ResolveAll(Container& container, const std::type_info& contract, std::string_view id, ResolveSink sink,
                void* out);
void Inject(Container& container, const std::shared_ptr<void>& object, const ObjectType& type);
std::shared_ptr<void>& ExtensionSlot(Container& container, const std::type_info& type);
// Points `object`, an object of class `derived`, at its public unambiguous `base` part, or
// returns null when it has none. Uses the classes' type information, as a catch clause does.
void* BaseOf(const std::type_info& base, const std::type_info& derived, void* object) noexcept;
// Readable class name for messages.
std::string TypeName(const std::type_info& type);

}  // namespace detail
}  // namespace Engine::Container
