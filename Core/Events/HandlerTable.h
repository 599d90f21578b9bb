#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Core/Events/EventHandlerAttribute.h"
#include "Core/Events/HandleMethodInfo.h"
#include "Core/Events/MethodRecord.h"

namespace Core::Events {

// The handler declarations of one class, collected once by its static DeclareHandlers:
//
//     static void DeclareHandlers(HandlerTable<Tournament>& t) {
//         t.On(GameStateEvent::CHANGED, &Tournament::OnStateChanged, 0, "prevState, currState");
//         t.On(TransactionEvent::COMPLETE, &Tournament::OnTransaction, 10);
//     }
//
// A handler method takes nothing, the event (a reference or pointer to its own event class), or
// event members by name: `parameters` lists the names, separated by commas, one per parameter.
// The same method may be declared several times (several types, or one type at two priorities).
template <class Self>
class HandlerTable {
public:
    template <class M>
    HandlerTable& On(std::string type, M method, int priority = 0, const char* parameters = nullptr) {
        static_assert(std::is_member_function_pointer_v<M>, "a handler is a member function");
        static_assert(std::is_base_of_v<typename detail::MethodTraits<M>::Class, Self>,
                      "the handler must be a member of the declaring class or of a base");
        if (method == nullptr) throw std::invalid_argument("A handler declaration needs a method");
        _methods.push_back(std::make_unique<detail::MethodRecord<Self, M>>(
            EventHandlerAttribute(std::move(type), parameters, priority), method));
        return *this;
    }

    std::vector<std::unique_ptr<HandleMethodInfo>> Take() { return std::move(_methods); }

private:
    std::vector<std::unique_ptr<HandleMethodInfo>> _methods;
};

}  // namespace Core::Events
