#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "Core/Events/HandleMethodInfo.h"
#include "Core/Events/HandlerTable.h"
#include "Core/Events/IEventHandlerOwner.h"

namespace Core::Events {

// The handler declarations of one class and a link to its base class's: made once per class, on
// first use, and kept for the run.
class HandlerClass {
public:
    // The table of T (a class derived through HandlesEvents). A class that derives from a handler
    // class without HandlesEvents of its own shares its base's table.
    template <class T>
    static const HandlerClass& Of() {
        static_assert(std::is_base_of_v<IEventHandlerOwner, T>, "derive the class through HandlesEvents");
        using Declared = typename T::EventHandlerSelf;
        if constexpr (!std::is_same_v<Declared, T>) {
            return Of<Declared>();
        } else {
            static const HandlerClass table(Build<T>());
            return table;
        }
    }

    HandlerClass(const std::type_info& type, const HandlerClass* base,
                 std::vector<std::unique_ptr<HandleMethodInfo>> methods)
        : _type(&type), _base(base), _methods(std::move(methods)) {}
    HandlerClass(HandlerClass&&) = default;

    const std::type_info& Type() const { return *_type; }
    // The base class's table; null at the top.
    const HandlerClass* Base() const { return _base; }
    // The class's own declarations, in declaration order.
    const std::vector<std::unique_ptr<HandleMethodInfo>>& Methods() const { return _methods; }

    // Calls `visit` for every declaration of the topmost base class first, then down to this one.
    template <class Visit>
    void ForEachTopDown(Visit&& visit) const {
        if (_base) _base->ForEachTopDown(visit);
        for (auto& method : _methods) visit(*method);
    }

private:
    template <class T>
    static HandlerClass Build() {
        using BaseClass = typename T::EventHandlerBase;
        const HandlerClass* base = nullptr;
        if constexpr (!std::is_void_v<BaseClass>) base = &Of<BaseClass>();
        HandlerTable<T> table;
        // Only a DeclareHandlers of T itself: an inherited one takes its own class's table.
        if constexpr (requires(HandlerTable<T> & t) { T::DeclareHandlers(t); }) T::DeclareHandlers(table);
        return HandlerClass(typeid(T), base, table.Take());
    }

    const std::type_info* _type;
    const HandlerClass* _base;
    std::vector<std::unique_ptr<HandleMethodInfo>> _methods;
};

}  // namespace Core::Events
