/*
 * Carries a shared transaction to event listeners together with the event's type string. The event
 * shares ownership, so the transaction lives at least as long as the event does.
 */
#pragma once

#include <memory>
#include <string>

#include "Core/Events/EventMembers.h"
#include "Core/Events/EventOf.h"
#include "Core/Items/Transaction.h"

namespace Core::Items {

// "TransactionEvent.COMPLETE": every pack of the transaction was applied and announced.
class TransactionEvent final : public Core::Events::EventOf<TransactionEvent> {
public:
    static constexpr const char* COMPLETE = "TransactionEvent.COMPLETE";

    TransactionEvent(std::string type, std::shared_ptr<Core::Items::Transaction> transaction)
        : EventOf(std::move(type)), _transaction(std::move(transaction)) {}

    // Inside the class this method hides the type of the same name, hence the qualified
    // Core::Items::Transaction here and below.
    const std::shared_ptr<Core::Items::Transaction>& Transaction() const { return _transaction; }

    static void DescribeMembers(Core::Events::EventMembers<TransactionEvent>& m) {
        m.Property("Transaction", &TransactionEvent::Transaction);
    }

private:
    std::shared_ptr<Core::Items::Transaction> _transaction;
};

}  // namespace Core::Items
