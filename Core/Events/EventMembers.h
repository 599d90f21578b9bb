/*
 * Builds the list of named getters from which an event class's member table is made. Field and
 * Property each wrap a member pointer in a function that takes a plain Event, casts it to Self and
 * returns the member as a MemberValue. Both return the collector, so calls can be chained, and the
 * order of the calls is the order of the lists.
 */
#pragma once

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Core/Events/EventTypeInfo.h"
#include "Core/Events/MemberValue.h"

namespace Core::Events {

class Event;

// Collects the payload members of one event class, for handlers that take members by name.
// An event class lists only its own members; its base classes' follow automatically:
//
//     static void DescribeMembers(EventMembers<TransactionEvent>& m) {
//         m.Property("Transaction", &TransactionEvent::Transaction);
//         m.Field("Amount", &TransactionEvent::_amount);
//     }
template <class Self>
class EventMembers {
public:
    // C is deduced apart from Self because a pointer to an inherited member carries the base
    // class's type.
    template <class T, class C>
    EventMembers& Field(std::string name, T C::*field) {
        static_assert(std::is_base_of_v<C, Self>, "the field must belong to the event class or a base");
        static_assert(!std::is_member_function_pointer_v<T C::*>, "use Property for a getter");
        // The cast to Self is not checked at run time: the getter may only be given an event that
        // is a Self.
        _fields.emplace_back(std::move(name), [field](const Event& event) {
            return MemberValue::Of(static_cast<const Self&>(event).*field);
        });
        return *this;
    }

    template <class R, class C>
    EventMembers& Property(std::string name, R (C::*getter)() const) {
        return AddProperty<R, C>(std::move(name), getter);
    }
    // Since C++17 noexcept is part of a function's type, so such getters need their own overload.
    template <class R, class C>
    EventMembers& Property(std::string name, R (C::*getter)() const noexcept) {
        return AddProperty<R, C>(std::move(name), getter);
    }

    // Mutable, so that the table builder can move the list out.
    std::vector<EventFieldInfo>& Fields() { return _fields; }
    std::vector<EventPropertyInfo>& Properties() { return _properties; }

private:
    template <class R, class C, class G>
    EventMembers& AddProperty(std::string name, G getter) {
        static_assert(std::is_base_of_v<C, Self>, "the getter must belong to the event class or a base");
        static_assert(!std::is_void_v<R>, "a property getter returns its value");
        _properties.emplace_back(std::move(name), [getter](const Event& event) {
            return MemberValue::Of((static_cast<const Self&>(event).*getter)());
        });
        return *this;
    }

    std::vector<EventFieldInfo> _fields;
    std::vector<EventPropertyInfo> _properties;
};

}  // namespace Core::Events
