#pragma once

#include <string>
#include <typeinfo>

#include "Core/Events/TypeNames.h"

namespace Core::Interface::GameState {

// The runtime class of a game state, or none (the previous state before the first change).
// Its text is the full class name ("Game::Meta::MetaState"); Name() is the simple one
// ("MetaState"), which configurations and the action queue use.
class StateType {
public:
    StateType() = default;
    explicit StateType(const std::type_info& type) : _type(&type) {}

    template <class T>
    static StateType Of() {
        return StateType(typeid(T));
    }
    // The dynamic class of an object; none for null.
    template <class T>
    static StateType Of(const T* object) {
        return object ? StateType(typeid(*object)) : StateType();
    }

    bool HasValue() const { return _type != nullptr; }
    explicit operator bool() const { return HasValue(); }
    // Null when none.
    const std::type_info* Type() const { return _type; }

    template <class T>
    bool Is() const {
        return _type && *_type == typeid(T);
    }

    // Full class name; empty when none.
    std::string FullName() const { return _type ? Core::Events::TypeName(*_type) : std::string(); }
    // Simple class name; empty when none.
    std::string Name() const { return _type ? Core::Events::SimpleTypeName(*_type) : std::string(); }

    friend bool operator==(const StateType& a, const StateType& b) {
        if (!a._type || !b._type) return a._type == b._type;
        return *a._type == *b._type;
    }

private:
    const std::type_info* _type = nullptr;
};

}  // namespace Core::Interface::GameState
