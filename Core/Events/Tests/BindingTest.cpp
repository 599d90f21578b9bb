/*
 * Dispatches events to handlers of differing signatures and compares what they wrote to the shared
 * Journal with the expected lines. Binder holds signatures that bind and Misfit ones that fail,
 * apart from a last one that shows the dispatch goes on. The fixture registers an owner's handlers
 * directly with a dispatcher, without a container, and captures the log, where binding failures
 * end up. A separate test reads the member tables on which binding by name rests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Core/Events/EventDispatcher.h"
#include "Core/Events/EventTypeAnalyzer.h"
#include "Core/Events/HandlesEvents.h"
#include "Engine/Log/LogCapture.h"
#include "TestEvents.h"

namespace EventsTesting {

// Handlers of every argument form.
class Binder : public HandlesEvents<Binder> {
public:
    // Declaration order is the order of the journal lines the tests expect. The untidy name list
    // for ByName must still yield five names for its five parameters: spaces are trimmed, the
    // empty entry is dropped, and case does not matter, as TRANSACTION shows.
    static void DeclareHandlers(HandlerTable<Binder>& t) {
        t.On(TransactionEvent::COMPLETE, &Binder::Nothing)
            .On(TransactionEvent::COMPLETE, &Binder::ByReference)
            .On(TransactionEvent::COMPLETE, &Binder::ByPointer)
            .On(TransactionEvent::COMPLETE, &Binder::ByName, 0, " TRANSACTION , type,amount,missing,,flag ")
            .On(TransactionEvent::COMPLETE, &Binder::AsBase, 0, "transaction")
            .On(RefundEvent::Done, &Binder::ByReference)
            .On(RefundEvent::Done, &Binder::Refund, 0, "reason, amount, type")
            .On(GameStateEvent::CHANGED, &Binder::States, 0, "prevState, currState");
    }

    void Nothing() { Journal().push_back("nothing"); }
    // Registered for two event types, so it also receives a RefundEvent through its base class.
    void ByReference(const TransactionEvent& e) {
        Journal().push_back(fmt::format("event {} {}", e.Type(), e.Transaction()->id));
    }
    void ByPointer(TransactionEvent* e) {
        Journal().push_back(fmt::format("pointer {}", e->Transaction()->id));
    }
    // The event has no members called missing or flag, so these two arrive as null and false.
    void ByName(std::shared_ptr<Purchase> transaction, const std::string& type, int amount,
                std::shared_ptr<GameState> missing, bool flag) {
        Journal().push_back(fmt::format("by name {} {} {} {} {}", transaction->id, type, amount,
                                        missing ? "set" : "null", flag));
    }
    // The member is a shared_ptr<Purchase>, so this parameter cannot be copied as it stands; it
    // goes through the conversion to a base pointer in MemberValue, with const added.
    void AsBase(std::shared_ptr<const Transaction> transaction) {
        Journal().push_back(fmt::format("as base {}", transaction->id));
    }
    // The order of the declared names decides which value goes where, not the order of members in
    // the event.
    void Refund(std::string reason, int amount, std::string type) {
        Journal().push_back(fmt::format("refund {} {} {}", reason, amount, type));
    }
    // prevState may be null and is tested; currState is dereferenced directly, so events sent here
    // need a current state.
    int States(std::shared_ptr<GameState> prevState, const std::shared_ptr<GameState>& currState) {
        Journal().push_back(
            fmt::format("states {} {}", prevState ? prevState->name : "null", currState->name));
        return 1;  // ignored
    }
};

// Each handler fails to bind.
class Misfit : public HandlesEvents<Misfit> {
public:
    // The first five fail at different points: WrongType and NotABase when the value is converted,
    // TooFewNames and NoNames when the names are counted, and OtherEvent when the event is cast.
    // Fine comes last, so its journal line proves that the failures before it did not end the
    // dispatch.
    static void DeclareHandlers(HandlerTable<Misfit>& t) {
        t.On(TransactionEvent::COMPLETE, &Misfit::WrongType, 0, "amount")
            .On(TransactionEvent::COMPLETE, &Misfit::TooFewNames, 0, "amount")
            .On(TransactionEvent::COMPLETE, &Misfit::NoNames)
            .On(TransactionEvent::COMPLETE, &Misfit::OtherEvent)
            .On(TransactionEvent::COMPLETE, &Misfit::NotABase, 0, "transaction")
            .On(TransactionEvent::COMPLETE, &Misfit::Fine);
    }
    // The failing handlers write to the Journal too, so one that ran by mistake would show up
    // there.
    void WrongType(std::string) { Journal().push_back("wrong type ran"); }
    void TooFewNames(int, int) { Journal().push_back("too few ran"); }
    void NoNames(int) { Journal().push_back("no names ran"); }
    void OtherEvent(const GameStateEvent&) { Journal().push_back("other event ran"); }
    void NotABase(std::shared_ptr<GameState>) { Journal().push_back("not a base ran"); }
    void Fine() { Journal().push_back("fine"); }
};

}  // namespace EventsTesting

namespace {

using namespace EventsTesting;
using Engine::Log::Level;
using Strings = std::vector<std::string>;

class BindingTest : public ::testing::Test {
protected:
    // The Journal outlives a single test, so lines left by an earlier one have to be dropped
    // first.
    void SetUp() override { Journal().clear(); }

    template <class T>
    void Register(const std::shared_ptr<T>& owner) {
        // The pointer is converted to the interface first, since EventHandler takes the owner in
        // that form along with one method record.
        std::shared_ptr<IEventHandlerOwner> asOwner = owner;
        asOwner->EventHandlerClass().ForEachTopDown([&](const HandleMethodInfo& method) {
            dispatcher.AddListener(EventHandler(asOwner, "Project", method));
        });
    }

    std::shared_ptr<Purchase> MakePurchase(int id) {
        auto purchase = std::make_shared<Purchase>();
        purchase->id = id;
        return purchase;
    }

    EventDispatcher dispatcher;
    Engine::Log::LogCapture log;
};

TEST_F(BindingTest, HandlersTakeNothingTheEventOrMembersByName) {
    Register(std::make_shared<Binder>());
    // Runs the five handlers declared for COMPLETE; those for the refund and game state types must
    // stay silent.
    dispatcher.Dispatch(TransactionEvent(TransactionEvent::COMPLETE, MakePurchase(3), 250));

    EXPECT_EQ(Journal(), (Strings{"nothing", "event TransactionEvent.COMPLETE 3", "pointer 3",
                                  "by name 3 TransactionEvent.COMPLETE 250 null false", "as base 3"}));
    // Names without a matching member are not reported, not even as a warning.
    EXPECT_TRUE(log.Texts().empty());
}

TEST_F(BindingTest, DerivedEventShowsItsOwnAndItsBaseMembers) {
    Register(std::make_shared<Binder>());
    // The test passes the reason but no amount, so the 7 expected below is set by the event class
    // itself. The type is RefundEvent.DONE even in the handler that sees the event as a
    // TransactionEvent.
    dispatcher.Dispatch(RefundEvent(RefundEvent::Done, MakePurchase(4), "broken"));
    EXPECT_EQ(Journal(), (Strings{"event RefundEvent.DONE 4", "refund broken 7 RefundEvent.DONE"}));
}

TEST_F(BindingTest, NullMemberArrivesAsNullAndResultIsIgnored) {
    Register(std::make_shared<Binder>());
    auto menu = std::make_shared<GameState>();
    menu->name = "Menu";
    // The previous state is a member that exists and is null, which must reach the handler as a
    // null pointer and not as a failure.
    dispatcher.Dispatch(GameStateEvent(GameStateEvent::CHANGED, nullptr, menu));
    EXPECT_EQ(Journal(), Strings{"states null Menu"});
}

TEST_F(BindingTest, MismatchesAreLoggedFailuresAndTheOtherHandlersRun) {
    Register(std::make_shared<Misfit>());
    dispatcher.Dispatch(TransactionEvent(TransactionEvent::COMPLETE, MakePurchase(1), 5));

    EXPECT_EQ(Journal(), Strings{"fine"});
    auto errors = log.Texts(Level::Error);
    // Five failing handlers log two texts each, a fixed heading and the exception's message, which
    // makes 10. ASSERT ends the test on any other count, because the checks below index into the
    // list.
    ASSERT_EQ(errors.size(), 10u);
    for (std::size_t i = 0; i < errors.size(); i += 2)
        EXPECT_EQ(errors[i],
                  "[EventDispatcher] Exception while dispatching event: \"TransactionEvent.COMPLETE\"");
    // Messages sit at odd indexes in declaration order: handler k, counted from 0, has its message
    // at 2k + 1, so NotABase (k = 4) is at 9.
    EXPECT_EQ(errors[1], "The member 'amount' of type 'int' cannot be passed as 'std::string'");
    EXPECT_EQ(
        errors[3],
        "The handler of \"TransactionEvent.COMPLETE\" in 'EventsTesting::Misfit' takes 2 arguments by name "
        "and declares 1 parameter names");
    EXPECT_EQ(
        errors[5],
        "The handler of \"TransactionEvent.COMPLETE\" in 'EventsTesting::Misfit' takes 1 arguments by name "
        "and declares 0 parameter names");
    EXPECT_EQ(errors[7],
              "The handler takes a 'EventsTesting::GameStateEvent' and the event is a "
              "'EventsTesting::TransactionEvent'");
    EXPECT_EQ(
        errors[9],
        "The member 'transaction' of type 'std::shared_ptr<EventsTesting::Purchase>' cannot be passed as "
        "'std::shared_ptr<EventsTesting::GameState>'");
}

// RefundEvent suits this test because its members come from several levels of its class hierarchy.
TEST(EventTypeAnalyzerTest, TablesListOwnMembersThenBaseMembersFieldsBeforeProperties) {
    const EventTypeInfo* info = EventTypeAnalyzer::TryGetInfo<RefundEvent>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->Type(), typeid(RefundEvent));
    Strings fields, properties;
    for (auto& f : info->Fields()) fields.push_back(f.Name());
    for (auto& p : info->Properties()) properties.push_back(p.Name());
    EXPECT_EQ(fields, (Strings{"Reason", "Amount"}));
    // Type and IsPropagationStopped close the list because the most basic class comes last.
    EXPECT_EQ(properties, (Strings{"Transaction", "Type", "IsPropagationStopped"}));

    // Cached once per class, found by class at run time, and none for what is not an event.
    EXPECT_EQ(EventTypeAnalyzer::TryGetInfo<RefundEvent>(), info);
    EXPECT_EQ(EventTypeAnalyzer::TryGetInfo(typeid(RefundEvent)), info);
    EXPECT_EQ(EventTypeAnalyzer::TryGetInfo<GameState>(), nullptr);
    EXPECT_EQ(EventTypeAnalyzer::TryGetInfo<int>(), nullptr);
    // The temporary event is gone after this line; the table belongs to the class, so comparing
    // addresses is enough.
    EXPECT_EQ(SignalEvent("x").MemberTable(), EventTypeAnalyzer::TryGetInfo<SignalEvent>());

    // A null transaction does no harm, since the lookups below do not touch that member.
    RefundEvent event(RefundEvent::Done, nullptr, "late");
    std::string reason;
    EXPECT_TRUE(info->GetMemberValue("REASON", event).TryConvert(reason));
    EXPECT_EQ(reason, "late");
    // An unknown name gives an empty value, which FetchByName tells apart from a member that is
    // null.
    EXPECT_FALSE(info->GetMemberValue("unknown", event).HasValue());
    // Starts as true, so the false expected below can only come from TryConvert writing to it.
    bool stopped = true;
    EXPECT_TRUE(info->GetMemberValue("ispropagationstopped", event).TryConvert(stopped));
    EXPECT_FALSE(stopped);
}

}  // namespace
