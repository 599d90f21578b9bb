/*
 * Checks that a handler stays connected exactly as long as its Connection does, through moves,
 * disconnects and the end of the signal. A Connection only marks the slot, and the signal drops
 * marked slots the next time it adds or invokes. The tests therefore look both at which handlers
 * ran and at when their captures are freed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Runtime/Signal.h"

using namespace Engine::Runtime;

TEST(SignalConnectionTest, ConnectedWhileTheConnectionLivesAndMovesWithIt) {
    Signal<int> signal;
    std::vector<int> seen;
    Connection moved;
    {
        auto connection = signal.Connect([&](int v) { seen.push_back(v); });
        EXPECT_TRUE(connection.Connected());
        signal.Invoke(1);
        // The move hands over the slot, so leaving the scope destroys an empty connection and the
        // handler still sees the 3.
        moved = std::move(connection);
        EXPECT_FALSE(connection.Connected());  // NOLINT(bugprone-use-after-move): a moved-from one is empty
        signal.Invoke(2);
    }
    EXPECT_TRUE(moved.Connected());
    signal.Invoke(3);
    EXPECT_EQ(signal.Count(), 1U);

    Connection other = signal.Connect([&](int v) { seen.push_back(v * 10); });
    // The first handler ends here and the second takes its place, so invoking with 4 records only
    // 40.
    moved = std::move(other);  // the handler moved onto goes
    signal.Invoke(4);
    moved.Disconnect();
    signal.Invoke(5);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 40}));
    EXPECT_EQ(signal.Count(), 0U);
}

TEST(SignalConnectionTest, OutlivingTheSignalOrItsClearIsSafe) {
    Connection connection;
    {
        Signal<> signal;
        connection = signal.Connect([] {});
        Connection cleared = signal.Connect([] {});
        signal.Clear();
        EXPECT_FALSE(cleared.Connected());
    }
    // The signal is gone and the weak pointer has expired, so this reads false and Disconnect has
    // nothing to mark.
    EXPECT_FALSE(connection.Connected());
    connection.Disconnect();
}

TEST(SignalConnectionTest, AHandlerMayEndItsOwnConnectionThatOnlyTheSignalHolds) {
    // The handler's captures own its own connection: the signal is their only owner.
    struct State {
        Connection self;
        std::vector<std::string>* journal = nullptr;
        ~State() { journal->push_back("state gone"); }
    };
    Signal<> signal;
    std::vector<std::string> journal;
    {
        auto state = std::make_shared<State>();
        state->journal = &journal;
        // The lambda holds the state and the state holds only a weak link back, so the slot alone
        // keeps both alive once the scope ends.
        state->self = signal.Connect([state] {
            state->journal->push_back("once");
            state->self.Disconnect();
            state->journal->push_back("still whole");
        });
    }
    // The first invoke ends the connection while its snapshot keeps the lambda whole; the second
    // prunes the slot, which destroys the state and logs its end without running the handler.
    signal.Invoke();
    signal.Invoke();
    EXPECT_EQ(journal, (std::vector<std::string>{"once", "still whole", "state gone"}));
    EXPECT_EQ(signal.Count(), 0U);
}

TEST(SignalConnectionTest, AHandlerMayDestroyANeighboursConnectionDuringTheInvoke) {
    // Each handler's state is owned only by its slot; the first ends the neighbour's
    // connection, which is then no longer run, in this invoke or any later one.
    struct Neighbours {
        Connection first;
        Connection second;
        Connection third;
    };
    Signal<int> signal;
    std::vector<std::string> journal;
    auto neighbours = std::make_unique<Neighbours>();
    auto name = std::make_shared<std::string>("second");
    neighbours->first = signal.Connect([&](int v) {
        journal.push_back("first" + std::to_string(v));
        // Assigning an empty connection disconnects the neighbour, whose slot is already in the
        // snapshot but is now skipped.
        neighbours->second = Connection();
    });
    neighbours->second = signal.Connect([&, name](int v) { journal.push_back(*name + std::to_string(v)); });
    neighbours->third = signal.Connect([&](int v) {
        journal.push_back("third" + std::to_string(v));
        neighbours.reset();  // every connection, its own included, goes mid-invoke
    });
    std::weak_ptr<std::string> watched = name;
    // From here only the second handler's capture owns the string, so the weak pointer shows when
    // that slot is really freed.
    name.reset();
    signal.Invoke(1);
    signal.Invoke(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"first1", "third1"}));
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(signal.Count(), 0U);
}

TEST(SignalConnectionTest, ACopyOfTheSignalKeepsItsOwnSlots) {
    Signal<> signal;
    int runs = 0;
    auto connection = signal.Connect([&] { ++runs; });
    // The copied handler refers to the same counter but sits in a new slot that the connection
    // does not know, so only the copy's invoke counts.
    Signal<> copy = signal;
    connection.Disconnect();
    signal.Invoke();
    copy.Invoke();
    EXPECT_EQ(runs, 1);
}
