/*
 * Sample events, payloads and owner helpers shared by the event tests. The events keep their
 * payload in private members and publish it by name through DescribeMembers, and one event extends
 * another by naming it as the second argument of EventOf. Handlers report to the tests through the
 * journal, and tests steer owners through the two flags of Switchable.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/Events/EventOf.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/Events/IEventListener.h"
#include "Core/Events/SignalEvent.h"

namespace EventsTesting {

using namespace Core::Events;

// Polymorphic, so the type of a payload can be examined or cast at run time; Purchase is the
// derived type that the events carry.
struct Transaction {
    virtual ~Transaction() = default;
    int id = 0;
};
struct Purchase : Transaction {};

struct GameState {
    virtual ~GameState() = default;
    std::string name;
};

class TransactionEvent : public EventOf<TransactionEvent> {
public:
    static constexpr const char* COMPLETE = "TransactionEvent.COMPLETE";

    TransactionEvent(std::string type, std::shared_ptr<Purchase> transaction, int amount = 0)
        : EventOf(std::move(type)), _transaction(std::move(transaction)), _amount(amount) {}

    // Inside this class the name Transaction means this accessor and hides the struct, which then
    // has to be written with its namespace or with "struct".
    const std::shared_ptr<Purchase>& Transaction() const { return _transaction; }

    // Shows both ways to publish a member: a pointer to the data itself or to a getter. The
    // published name is independent of the C++ one, so _amount is known as "Amount".
    static void DescribeMembers(EventMembers<TransactionEvent>& m) {
        m.Field("Amount", &TransactionEvent::_amount).Property("Transaction", &TransactionEvent::Transaction);
    }

private:
    std::shared_ptr<Purchase> _transaction;
    int _amount;
};

// Adds a member of its own to a payload event.
class RefundEvent : public EventOf<RefundEvent, TransactionEvent> {
public:
    static constexpr const char* Done = "RefundEvent.DONE";

    // The arguments go on to the TransactionEvent constructor, with the amount fixed at 7.
    RefundEvent(std::string type, std::shared_ptr<Purchase> transaction, std::string reason)
        : EventOf(std::move(type), std::move(transaction), 7), _reason(std::move(reason)) {}

    static void DescribeMembers(EventMembers<RefundEvent>& m) { m.Field("Reason", &RefundEvent::_reason); }

private:
    std::string _reason;
};

class GameStateEvent : public EventOf<GameStateEvent> {
public:
    static constexpr const char* CHANGED = "GameStateEvent.CHANGED";

    GameStateEvent(std::string type, std::shared_ptr<GameState> prev, std::shared_ptr<GameState> curr)
        : EventOf(std::move(type)), _prev(std::move(prev)), _curr(std::move(curr)) {}

    const std::shared_ptr<GameState>& PrevState() const { return _prev; }
    const std::shared_ptr<GameState>& CurrState() const { return _curr; }

    static void DescribeMembers(EventMembers<GameStateEvent>& m) {
        m.Property("PrevState", &GameStateEvent::PrevState).Property("CurrState", &GameStateEvent::CurrState);
    }

private:
    std::shared_ptr<GameState> _prev;
    std::shared_ptr<GameState> _curr;
};

// What the handlers of a test saw, in order.
inline std::vector<std::string>& Journal() {
    // A static local of an inline function is one object for the whole program, so every test
    // source that includes this header shares it and entries last until someone clears them.
    static std::vector<std::string> journal;
    return journal;
}

// An owner that can be switched inactive or killed.
class Switchable : public IEventListener {
public:
    // Read anew at each query, so a test can change either flag after the owner has been
    // registered.
    bool active = true;
    bool killed = false;
    bool IsListenerActive() const override { return active; }
    bool IsListenerKilled() const override { return killed; }
};

}  // namespace EventsTesting
