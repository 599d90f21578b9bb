#pragma once

#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "Core/Events/Event.h"
#include "Core/Events/EventMembers.h"
#include "Core/Events/EventTypeInfo.h"

namespace Core::Events {

// The process-wide cache of event member tables: one table per event class, made on first use
// and kept for the run.
class EventTypeAnalyzer {
public:
    // The table of T, or null when T is not an event class.
    template <class T>
    static const EventTypeInfo* TryGetInfo() {
        using Plain = std::remove_cv_t<T>;
        if constexpr (!std::is_class_v<Plain> || !std::is_base_of_v<Event, Plain>) {
            return nullptr;
        } else if constexpr (std::is_same_v<Plain, Event>) {
            static const EventTypeInfo& info = Remember(Build<Event, void>());
            return &info;
        } else if constexpr (!std::is_same_v<typename Plain::EventSelfClass, Plain>) {
            // Derived without EventOf: it adds no members to the class it derives through.
            return TryGetInfo<typename Plain::EventSelfClass>();
        } else {
            static const EventTypeInfo& info = Remember(Build<Plain, typename Plain::EventBaseClass>());
            return &info;
        }
    }

    // The table of a class whose table was made already (by TryGetInfo<T> or a dispatch of one of
    // its events); null otherwise.
    static const EventTypeInfo* TryGetInfo(const std::type_info& type);

private:
    template <class T, class Base>
    static EventTypeInfo Build() {
        EventMembers<T> own;
        if constexpr (requires(EventMembers<T> & members) { T::DescribeMembers(members); }) {
            T::DescribeMembers(own);
        }
        std::vector<EventFieldInfo> fields = std::move(own.Fields());
        std::vector<EventPropertyInfo> properties = std::move(own.Properties());
        if constexpr (!std::is_void_v<Base>) {
            const EventTypeInfo* base = TryGetInfo<Base>();
            fields.insert(fields.end(), base->Fields().begin(), base->Fields().end());
            properties.insert(properties.end(), base->Properties().begin(), base->Properties().end());
        }
        return EventTypeInfo(typeid(T), std::move(fields), std::move(properties));
    }

    static const EventTypeInfo& Remember(EventTypeInfo&& info);
};

}  // namespace Core::Events
