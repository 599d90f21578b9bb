#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Core::Common {

enum class TypeKind { Class, Interface, Value };

// One type known to the type registry: a type the system's modules declared (InRegistry), or a
// type outside them (an engine interface, say) that a declaration names as base or interface.
// Made once when the registry is built and never changed.
class RegisteredType {
public:
    RegisteredType(std::string name, std::string module, const std::type_info& info, TypeKind kind,
                   bool inRegistry)
        : _name(std::move(name)),
          _module(std::move(module)),
          _info(&info),
          _kind(kind),
          _inRegistry(inRegistry) {}
    RegisteredType(const RegisteredType&) = delete;
    RegisteredType& operator=(const RegisteredType&) = delete;

    // The full name ("Game::Bots::TankBot").
    const std::string& Name() const { return _name; }
    // The declaring module; empty for a type outside the registry.
    const std::string& Module() const { return _module; }
    const std::type_info& Info() const { return *_info; }
    std::type_index Index() const { return std::type_index(*_info); }
    TypeKind Kind() const { return _kind; }
    bool IsInterface() const { return _kind == TypeKind::Interface; }
    // Whether the type is one of the system's own (listed by ReflectionUtils::GetAllTypes).
    bool InRegistry() const { return _inRegistry; }

    // The declared base class; null at the top of a chain, for interfaces and value types.
    const RegisteredType* BaseType() const { return _base; }
    // The interfaces the type lists itself, in declaration order.
    const std::vector<const RegisteredType*>& DeclaredInterfaces() const { return _declared; }
    // Every interface the type implements: its own, the ones they extend and the base
    // chain's, each once, own ones first.
    const std::vector<const RegisteredType*>& Interfaces() const { return _interfaces; }

    // The type itself, a class down its base chain, or one of its interfaces.
    bool IsAssignableTo(const RegisteredType& target) const {
        for (const RegisteredType* type = this; type; type = type->_base)
            if (type == &target) return true;
        for (const RegisteredType* type : _interfaces)
            if (type == &target) return true;
        return false;
    }

private:
    friend class RegistryBuilder;

    std::string _name;
    std::string _module;
    const std::type_info* _info;
    TypeKind _kind;
    bool _inRegistry;
    const RegisteredType* _base = nullptr;
    std::vector<const RegisteredType*> _declared;
    std::vector<const RegisteredType*> _interfaces;
};

}  // namespace Core::Common
