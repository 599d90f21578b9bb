#pragma once

#include <type_traits>

#include "Core/Events/Event.h"
#include "Core/Events/EventTypeAnalyzer.h"

namespace Core::Events {

// Base of an event class: gives the class its member table. The class lists its own payload
// members in a static DescribeMembers; those of Base follow on their own.
//
//     class TransactionEvent : public EventOf<TransactionEvent> {
//     public:
//         static constexpr const char* COMPLETE = "TransactionEvent.COMPLETE";
//         TransactionEvent(std::string type, std::shared_ptr<ITransaction> transaction)
//             : EventOf(std::move(type)), _transaction(std::move(transaction)) {}
//         const std::shared_ptr<ITransaction>& Transaction() const { return _transaction; }
//         static void DescribeMembers(EventMembers<TransactionEvent>& m) {
//             m.Property("Transaction", &TransactionEvent::Transaction);
//         }
//     private:
//         std::shared_ptr<ITransaction> _transaction;
//     };
//
// A class derived from TransactionEvent with members of its own uses
// EventOf<Derived, TransactionEvent>.
template <class Self, class Base = Event>
class EventOf : public Base {
    static_assert(std::is_base_of_v<Event, Base>, "an event derives from Event");

public:
    using EventSelfClass = Self;
    using EventBaseClass = Base;

    const EventTypeInfo* MemberTable() const override { return EventTypeAnalyzer::TryGetInfo<Self>(); }

protected:
    using Base::Base;
};

}  // namespace Core::Events
