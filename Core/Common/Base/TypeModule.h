/*
 * Collects type descriptions through chained calls. Class, Interface and Value check the kind of
 * type at compile time, append one declaration and return a Declaring handle, which adds the base
 * and interfaces to that entry or starts the next one. Bases and interfaces are stored only as
 * type information and a name, so they need not be declared first, and nothing here looks them up.
 * A handle points back to its module, so the module must stay in place while the handle is in use.
 */
#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "Core/Common/Base/RegisteredType.h"

namespace Core::Common {

// The type declarations of one module, in declaration order, for ReflectionUtils::AddModule:
//
//     TypeModule module("Game.Bots");
//     module.Interface<IBotMechanic>();
//     module.Class<BotBase>().Implements<IBotMechanic>();
//     module.Class<TankBot>().Base<BotBase>();
//
// Base and Implements are checked against the real C++ derivation at compile time. Names
// default to the readable C++ name of the type.
class TypeModule {
public:
    struct Reference {
        // Objects returned by typeid live until the program ends, so storing their address is
        // enough.
        const std::type_info* info;
        std::string name;
    };
    struct Declaration {
        const std::type_info* info;
        std::string name;
        TypeKind kind;
        // Empty when no base was declared.
        std::optional<Reference> base;
        std::vector<Reference> interfaces;
    };

    template <class T>
    class Declaring {
    public:
        Declaring(TypeModule& module, std::size_t index) : _module(&module), _index(index) {}

        template <class B>
        Declaring& Base(std::string name = {}) {
            // is_base_of is also true for a class and itself, hence the second test.
            static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>, "T must derive from B");
            Declaration& declaration = _module->_declarations[_index];
            // A second base is found only at run time; the first one is left as it was.
            if (declaration.base)
                throw std::logic_error("The type " + declaration.name + " declares two base classes.");
            declaration.base = Reference{&typeid(B), NameOr<B>(std::move(name))};
            return *this;
        }

        template <class... I>
        Declaring& Implements() {
            static_assert(((std::is_base_of_v<I, T> && !std::is_same_v<I, T>)&&...),
                          "T must derive from each I");
            // The references are added in the order of the template arguments, and a further call
            // extends the list instead of replacing it.
            Declaration& declaration = _module->_declarations[_index];
            (declaration.interfaces.push_back(Reference{&typeid(I), NameOr<I>({})}), ...);
            return *this;
        }

        // The next declaration of the same module.
        template <class U>
        Declaring<U> Class(std::string name = {}) {
            return _module->Class<U>(std::move(name));
        }
        template <class U>
        Declaring<U> Interface(std::string name = {}) {
            return _module->Interface<U>(std::move(name));
        }
        template <class U>
        Declaring<U> Value(std::string name = {}) {
            return _module->Value<U>(std::move(name));
        }

    private:
        TypeModule* _module;
        // An index rather than a pointer to the entry: adding declarations can reallocate the
        // vector, but entries are only appended, so the position stays right.
        std::size_t _index;
    };

    explicit TypeModule(std::string name) : _name(std::move(name)) {}

    template <class T>
    Declaring<T> Class(std::string name = {}) {
        static_assert(std::is_class_v<T>, "a class");
        return Declaring<T>(*this, Add(typeid(T), NameOr<T>(std::move(name)), TypeKind::Class));
    }
    // An abstract class used as an interface.
    template <class T>
    Declaring<T> Interface(std::string name = {}) {
        static_assert(std::is_class_v<T> && std::is_abstract_v<T>, "an interface is an abstract class");
        return Declaring<T>(*this, Add(typeid(T), NameOr<T>(std::move(name)), TypeKind::Interface));
    }
    // A plain value (struct or enumeration).
    template <class T>
    Declaring<T> Value(std::string name = {}) {
        static_assert(std::is_class_v<T> || std::is_enum_v<T>, "a struct or an enumeration");
        return Declaring<T>(*this, Add(typeid(T), NameOr<T>(std::move(name)), TypeKind::Value));
    }

    const std::string& Name() const { return _name; }
    // Adding a declaration can invalidate iterators and element references taken from this list.
    const std::vector<Declaration>& Declarations() const { return _declarations; }

    // The readable C++ name of a type ("Game::Bots::TankBot").
    static std::string ReadableName(const std::type_info& info);

private:
    template <class T>
    static std::string NameOr(std::string name) {
        // An empty name means that none was given, so passing "" also selects the readable name.
        return name.empty() ? ReadableName(typeid(T)) : std::move(name);
    }

    std::size_t Add(const std::type_info& info, std::string name, TypeKind kind) {
        // The search runs before the append, so a duplicate throws and leaves the list unchanged.
        // The type_info objects are compared by value because one type may have several of them,
        // for example across shared libraries.
        for (const Declaration& existing : _declarations)
            if (*existing.info == info)
                throw std::invalid_argument("The type " + existing.name + " is declared twice.");
        _declarations.push_back(Declaration{&info, std::move(name), kind, std::nullopt, {}});
        return _declarations.size() - 1;
    }

    std::string _name;
    std::vector<Declaration> _declarations;
};

}  // namespace Core::Common
