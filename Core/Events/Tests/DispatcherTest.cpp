/*
 * Checks the rules of a dispatch on an EventDispatcher without a container: running order,
 * duplicates, changes made while handlers run, failing handlers and how long owners are kept.
 * Owners are registered by hand, an event is sent, and the journal that their handlers write to is
 * compared with the expected order. Scripted owners run a test's lambda inside the handler, which
 * is how a test changes the dispatcher or another owner in the middle of a dispatch. The last test
 * covers the parsing of parameter names instead.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Events/EventDispatcher.h"
#include "Core/Events/EventHandlerAttribute.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/Events/SignalEvent.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Tasks/CompletionSource.h"
#include "Engine/Tasks/Task.h"
#include "TestEvents.h"

namespace EventsTesting {

// An owner whose one handler (on "Tick" and "Tock", priority 0) notes its name and runs a script.
class Scripted : public HandlesEvents<Scripted>, public Switchable {
public:
    explicit Scripted(std::string name, std::function<void(Event&)> script = {})
        : name(std::move(name)), script(std::move(script)) {}

    // Two types mean that each registered Scripted owner adds two to ListenerCount. "Tick" must
    // stay first, because the tests fetch it as Methods()[0].
    static void DeclareHandlers(HandlerTable<Scripted>& t) {
        t.On("Tick", &Scripted::Run).On("Tock", &Scripted::Run);
    }
    void Run(SignalEvent& event) {
        // Noted before the script runs, so a script that throws still leaves its entry. The script
        // is tested first because calling an empty std::function throws.
        Journal().push_back(name);
        if (script) script(event);
    }

    std::string name;
    std::function<void(Event&)> script;
};

// Declared out of order, so a correct journal can only come from sorting. The extreme values catch
// a comparison done by subtraction, as INT_MIN - 5 overflows an int. The two zeros show that equal
// priorities keep their declaration order.
class Prioritised : public HandlesEvents<Prioritised> {
public:
    static void DeclareHandlers(HandlerTable<Prioritised>& t) {
        t.On("Order", &Prioritised::At5, 5)
            .On("Order", &Prioritised::AtMin, INT_MIN)
            .On("Order", &Prioritised::AtZero, 0)
            .On("Order", &Prioritised::AtMax, INT_MAX)
            .On("Order", &Prioritised::AtZeroAgain, 0);
    }
    void At5() { Journal().push_back("5"); }
    void AtMin() { Journal().push_back("-2147483648"); }
    void AtZero() { Journal().push_back("0"); }
    void AtZeroAgain() { Journal().push_back("0 again"); }
    void AtMax() { Journal().push_back("2147483647"); }
};

// The table stores a pointer to a virtual method, so a call through it on a derived object reaches
// the override.
class BaseOwner : public HandlesEvents<BaseOwner> {
public:
    static void DeclareHandlers(HandlerTable<BaseOwner>& t) { t.On("Tick", &BaseOwner::OnBase); }
    virtual void OnBase() { Journal().push_back("base"); }
};
// Adds no handlers of its own.
class MiddleOwner : public BaseOwner {};
// Names MiddleOwner as its base, so its handlers are linked to those of BaseOwner although the
// class between them declares none.
class DerivedOwner : public HandlesEvents<DerivedOwner, MiddleOwner> {
public:
    static void DeclareHandlers(HandlerTable<DerivedOwner>& t) { t.On("Tick", &DerivedOwner::OnDerived); }
    void OnBase() override { Journal().push_back("base, overridden"); }
    void OnDerived() { Journal().push_back("derived"); }
};

// One method declared for two types, and for one type at two priorities.
class MultiDeclared : public HandlesEvents<MultiDeclared> {
public:
    // The last argument names the event member handed to the method, so Note receives the event's
    // type string and not the event. For "Twice" it is entered at -1 and at 1, and one dispatch
    // calls it two times.
    static void DeclareHandlers(HandlerTable<MultiDeclared>& t) {
        t.On("Tick", &MultiDeclared::Note, 0, "type").On("Tock", &MultiDeclared::Note, 0, "type");
        t.On("Twice", &MultiDeclared::Note, -1, "type").On("Twice", &MultiDeclared::Note, 1, "type");
    }
    void Note(const std::string& type) { Journal().push_back(type); }
};

class Stopper : public HandlesEvents<Stopper> {
public:
    // Two handlers at each of two priorities, so that skipping the rest of one priority can be
    // told from skipping the later priorities altogether.
    static void DeclareHandlers(HandlerTable<Stopper>& t) {
        t.On("Stop", &Stopper::A, 0)
            .On("Stop", &Stopper::B, 0)
            .On("Stop", &Stopper::C, 1)
            .On("Stop", &Stopper::D, 1);
    }
    void A(SignalEvent& e) {
        Journal().push_back("A");
        e.StopPropagation();
    }
    void B() { Journal().push_back("B"); }
    void C() { Journal().push_back("C"); }
    void D() { Journal().push_back("D"); }
};

// Has no killed flag of its own: its end comes from the destruction of the scene object it sits
// on.
class SceneOwner : public Engine::Scene::Component, public HandlesEvents<SceneOwner> {
public:
    static void DeclareHandlers(HandlerTable<SceneOwner>& t) { t.On("Tick", &SceneOwner::Run); }
    void Run() { Journal().push_back("scene owner"); }
};

// A handler that returns a task: the dispatch does not wait for it.
class AsyncOwner : public HandlesEvents<AsyncOwner> {
public:
    static void DeclareHandlers(HandlerTable<AsyncOwner>& t) { t.On("Tick", &AsyncOwner::OnTick); }
    // Runs synchronously up to the co_await and goes on when the gate is completed. It touches
    // members of the owner after resuming, so the owner must outlive the wait.
    Engine::Tasks::Task<> OnTick() {
        Journal().push_back("started");
        co_await gate.Task();
        Journal().push_back("resumed");
    }
    Engine::Tasks::CompletionSource<> gate;
};

}  // namespace EventsTesting

namespace {

using namespace EventsTesting;
using Engine::Log::Level;
using Strings = std::vector<std::string>;

class DispatcherTest : public ::testing::Test {
protected:
    void SetUp() override { Journal().clear(); }

    // Registers every handler of an owner, as an injecting container would. The walk goes from the
    // base class down, and equal priorities run in registration order, so base handlers come
    // before derived ones.
    template <class T>
    void Register(const std::shared_ptr<T>& owner, const std::string& context = "Project") {
        std::shared_ptr<IEventHandlerOwner> asOwner = owner;
        // Asked through the interface, so the class record is that of the object itself, even when
        // T is one of its bases.
        asOwner->EventHandlerClass().ForEachTopDown([&](const HandleMethodInfo& method) {
            dispatcher.AddListener(EventHandler(asOwner, context, method));
        });
    }

    // The registration of a Scripted owner's "Tick" handler.
    static EventHandler TickOf(const std::shared_ptr<Scripted>& owner,
                               const std::string& context = "Project") {
        // A registration built here equals the one made by Register if owner, context and method
        // match, which lets tests look up or remove it without keeping the original.
        return EventHandler(owner, context, *HandlerClass::Of<Scripted>().Methods()[0]);
    }

    void Send(const char* type) { dispatcher.Dispatch(SignalEvent(type)); }

    EventDispatcher dispatcher;
    Engine::Log::LogCapture log;
};

TEST_F(DispatcherTest, PrioritiesRunAscendingFromMinimumToMaximum) {
    Register(std::make_shared<Prioritised>());
    Send("Order");
    EXPECT_EQ(Journal(), (Strings{"-2147483648", "0", "0 again", "5", "2147483647"}));
}

TEST_F(DispatcherTest, EqualPrioritiesRunInRegistrationOrder) {
    // The names are not in alphabetical order, so sorting by name would show.
    for (const char* name : {"b", "a", "c"}) Register(std::make_shared<Scripted>(name));
    Send("Tick");
    EXPECT_EQ(Journal(), (Strings{"b", "a", "c"}));
}

TEST_F(DispatcherTest, BaseClassHandlersRunFirstAndCallTheOverride) {
    Register(std::make_shared<DerivedOwner>());
    Send("Tick");
    EXPECT_EQ(Journal(), (Strings{"base, overridden", "derived"}));

    // One record per class and declaration, shared by every object; the middle class shares its base's.
    EXPECT_EQ(&HandlerClass::Of<MiddleOwner>(), &HandlerClass::Of<BaseOwner>());
    // MiddleOwner has no record of its own, so the base link leads straight to BaseOwner's.
    EXPECT_EQ(HandlerClass::Of<DerivedOwner>().Base(), &HandlerClass::Of<BaseOwner>());
    EXPECT_EQ(&std::make_shared<DerivedOwner>()->EventHandlerClass(), &HandlerClass::Of<DerivedOwner>());
}

TEST_F(DispatcherTest, ThrowingHandlerIsLoggedAndTheNextOneRuns) {
    Register(std::make_shared<Scripted>("throws", [](Event&) { throw std::runtime_error("boom"); }));
    // An int does not derive from std::exception and has no message to log, hence the "Unknown
    // exception" text expected below.
    Register(std::make_shared<Scripted>("throws other", [](Event&) { throw 42; }));
    Register(std::make_shared<Scripted>("next"));

    Send("Tick");

    EXPECT_EQ(Journal(), (Strings{"throws", "throws other", "next"}));
    // Each failure logs two errors: a heading with the event type, then the detail.
    EXPECT_EQ(
        log.Texts(Level::Error),
        (Strings{"[EventDispatcher] Exception while dispatching event: \"Tick\"", "boom",
                 "[EventDispatcher] Exception while dispatching event: \"Tick\"", "Unknown exception"}));
    EXPECT_EQ(dispatcher.ListenerCount(), 6u);  // failing registrations stay ("Tick" and "Tock" each)
}

TEST_F(DispatcherTest, NullEventLogsOneErrorAndUnhandledTypeLogsNothing) {
    Register(std::make_shared<Scripted>("a"));
    dispatcher.Dispatch(nullptr);
    EXPECT_EQ(log.Texts(), Strings{"[EventDispatcher] Trying to dispatch null event"});

    // Drops the error logged for the null event, so the next check sees only what the unhandled
    // type logs.
    log.Clear();
    Send("Nobody.HANDLES");
    EXPECT_TRUE(log.Texts().empty());
    EXPECT_TRUE(Journal().empty());
}

TEST_F(DispatcherTest, HandlerRemovedDuringDispatchStillRunsInItButNotInTheNext) {
    auto later = std::make_shared<Scripted>("later");
    // Registered before "later" so that the removal happens while that handler is still waiting
    // for its turn. The dispatch under way still runs it.
    Register(
        std::make_shared<Scripted>("remover", [&](Event&) { dispatcher.RemoveListener(TickOf(later)); }));
    Register(later);

    Send("Tick");
    EXPECT_EQ(Journal(), (Strings{"remover", "later"}));
    EXPECT_FALSE(dispatcher.IsRegistered(TickOf(later)));

    Journal().clear();
    Send("Tick");
    EXPECT_EQ(Journal(), Strings{"remover"});
}

TEST_F(DispatcherTest, HandlerAddedDuringDispatchRunsFromTheNextOne) {
    auto added = std::make_shared<Scripted>("added");
    // This runs on both "Tick"s. The second time the same registrations already exist and are
    // refused, so "added" still runs once.
    Register(std::make_shared<Scripted>("adder", [&](Event&) { Register(added); }));

    Send("Tick");
    EXPECT_EQ(Journal(), Strings{"adder"});

    Journal().clear();
    Send("Tick");
    EXPECT_EQ(Journal(), (Strings{"adder", "added"}));
}

TEST_F(DispatcherTest, NestedDispatchRunsToCompletionFirst) {
    Register(std::make_shared<Scripted>("outer", [&](Event& e) {
        // "outer" also handles "Tock", so without this test on the type it would send "Tock" from
        // within "Tock" without end.
        if (e.Type() == "Tick") Send("Tock");
    }));
    Register(std::make_shared<Scripted>("second"));

    Send("Tick");
    // "outer" gets "Tick" and sends "Tock", which runs "outer" and "second" in full; only then
    // does "second" get "Tick". The third entry is therefore from "Tock" and the last from "Tick".
    EXPECT_EQ(Journal(), (Strings{"outer", "outer", "second", "second"}));
}

TEST_F(DispatcherTest, DuplicateRegistrationIsRefusedAndRunsOnce) {
    auto owner = std::make_shared<Scripted>("once");
    EXPECT_TRUE(dispatcher.AddListener(TickOf(owner)));
    EXPECT_FALSE(dispatcher.AddListener(TickOf(owner)));
    Send("Tick");
    EXPECT_EQ(Journal(), Strings{"once"});

    // Another context id is another registration.
    EXPECT_TRUE(dispatcher.AddListener(TickOf(owner, "Level")));
    Journal().clear();
    Send("Tick");
    EXPECT_EQ(Journal(), (Strings{"once", "once"}));
}

TEST_F(DispatcherTest, InactiveOwnerIsSkippedAndRunsAgainWhenActive) {
    auto owner = std::make_shared<Scripted>("sleeper");
    Register(owner);
    // Being inactive only skips the owner's turn; its registration stays, unlike that of a killed
    // owner.
    owner->active = false;
    Send("Tick");
    EXPECT_TRUE(Journal().empty());
    EXPECT_TRUE(dispatcher.IsRegistered(TickOf(owner)));

    owner->active = true;
    Send("Tick");
    EXPECT_EQ(Journal(), Strings{"sleeper"});
}

TEST_F(DispatcherTest, KilledOwnerIsDroppedAtItsTurnOrByClear) {
    auto killedAtTurn = std::make_shared<Scripted>("killed at turn");
    auto killedByEarlier = std::make_shared<Scripted>("killed by earlier");
    auto killedForClear = std::make_shared<Scripted>("killed for clear");
    // Runs first and kills an owner whose turn in the same dispatch is still to come, so the flag
    // has to be read at each turn and not once at the start.
    Register(std::make_shared<Scripted>("killer", [&](Event&) { killedByEarlier->killed = true; }));
    Register(killedAtTurn);
    Register(killedByEarlier);
    Register(killedForClear);
    // Killed after registering but before the dispatch, which is the other way to be dead when the
    // turn comes.
    killedAtTurn->killed = true;

    Send("Tick");
    EXPECT_EQ(Journal(), (Strings{"killer", "killed for clear"}));
    EXPECT_FALSE(dispatcher.IsRegistered(TickOf(killedAtTurn)));
    EXPECT_FALSE(dispatcher.IsRegistered(TickOf(killedByEarlier)));

    killedForClear->killed = true;
    // Clear removes the registrations of dead owners and leaves the rest. Four owners made eight;
    // the "Tick" dropped two, and Clear drops four more: both of killedForClear's and the two
    // left-over "Tock" ones.
    dispatcher.Clear();
    EXPECT_FALSE(dispatcher.IsRegistered(TickOf(killedForClear)));
    // Clear also dropped the killed owners' "Tock" registrations; the killer's two stay.
    EXPECT_EQ(dispatcher.ListenerCount(), 2u);
}

TEST_F(DispatcherTest, DestroyedSceneComponentIsDropped) {
    auto& scenes = Engine::Scene::SceneManager::Instance();
    scenes.Reset();
    auto object = Engine::Scene::GameObject::Create("Widget");
    auto owner = object->AddComponent<SceneOwner>();
    Register(owner);
    std::weak_ptr<Engine::Scene::GameObject> watch = object;

    Send("Tick");
    EXPECT_EQ(Journal(), Strings{"scene owner"});

    Engine::Scene::DestroyImmediate(object);
    Send("Tick");
    // The journal was not emptied after the first "Tick", so a single entry means that the second
    // one did not reach the component.
    EXPECT_EQ(Journal(), Strings{"scene owner"});
    EXPECT_EQ(dispatcher.ListenerCount(), 0u);

    // The test's own pointers have to go before the expiry check, or they would keep the object
    // alive whatever the dispatcher does.
    object.reset();
    owner.reset();
    scenes.Reset();
    EXPECT_TRUE(watch.expired());
}

TEST_F(DispatcherTest, MethodDeclaredTwiceRunsForEachTypeAndForEachPriority) {
    Register(std::make_shared<MultiDeclared>());
    Send("Tick");
    Send("Tock");
    Send("Twice");
    EXPECT_EQ(Journal(), (Strings{"Tick", "Tock", "Twice", "Twice"}));
}

TEST_F(DispatcherTest, ReturnedTaskIsNotAwaited) {
    auto owner = std::make_shared<AsyncOwner>();
    Register(owner);
    Register(std::make_shared<Scripted>("next"));

    Send("Tick");
    EXPECT_EQ(Journal(), (Strings{"started", "next"}));

    // The rest of the coroutine runs inside this call, as "resumed" is in the journal without any
    // loop step.
    owner->gate.TrySetResult();
    EXPECT_EQ(Journal(), (Strings{"started", "next", "resumed"}));
}

// Stopping ends the current priority's list; the flag stays set, so each later priority ends
// after its first handler that runs.
TEST_F(DispatcherTest, StoppedPropagationEndsTheCurrentPriority) {
    Register(std::make_shared<Stopper>());
    // A named event, because its flag is read after the dispatch.
    SignalEvent event("Stop");
    dispatcher.Dispatch(event);
    EXPECT_TRUE(event.IsPropagationStopped());
    // A stops the event, so B is skipped; C still starts priority 1, and the flag then keeps D
    // from running.
    EXPECT_EQ(Journal(), (Strings{"A", "C"}));
}

TEST(DispatcherLifetimeTest, DispatcherDestroyedByAHandlerEndsTheDispatchSafely) {
    Journal().clear();
    auto owned = std::make_unique<EventDispatcher>();
    // A plain pointer for the calls below, since the first handler empties the unique_ptr while
    // Dispatch is still running.
    EventDispatcher* dispatcher = owned.get();
    auto first = std::make_shared<Scripted>("first", [&](Event&) { owned.reset(); });
    auto second = std::make_shared<Scripted>("second");
    for (auto& owner : {first, second})
        dispatcher->AddListener(EventHandler(owner, "Static", *HandlerClass::Of<Scripted>().Methods()[0]));

    dispatcher->Dispatch(SignalEvent("Tick"));

    EXPECT_EQ(Journal(), Strings{"first"});
    // Only the test's own pointer is left, so the destroyed dispatcher and the ended dispatch have
    // both let go of the owner that was never called.
    EXPECT_EQ(second.use_count(), 1);
}

// An earlier handler ends a later owner that only the dispatcher (and the scene graph) holds:
// the dispatch under way keeps it in memory, and it is freed once nothing visits it.
enum class LaterOwnerEnd { Unregister, Kill, DestroyObject };
// One way of ending the later owner, with the journal expected from the very dispatch in which it
// ends.
struct LaterOwnerCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    LaterOwnerEnd end;
    Strings journal;
};

class DispatcherOwnershipTest : public DispatcherTest, public ::testing::WithParamInterface<LaterOwnerCase> {
protected:
    // Runs after a failed assertion too, so scene objects do not leak into the next case.
    void TearDown() override { Engine::Scene::SceneManager::Instance().Reset(); }
};

TEST_P(DispatcherOwnershipTest, AnEarlierHandlerEndsALaterOwnerThatNobodyElseHolds) {
    const LaterOwnerCase& c = GetParam();
    Engine::Scene::SceneManager::Instance().Reset();
    // Filled in later: the handler that calls it has to be registered first to run first, when the
    // owner it ends does not exist yet. The lambda refers to this variable, so it sees whichever
    // action is assigned at the time.
    std::function<void()> end;
    Register(std::make_shared<Scripted>("first", [&](Event&) { end(); }));
    // A weak_ptr to void can watch either a GameObject or a Scripted owner.
    std::weak_ptr<void> watch;
    if (c.end == LaterOwnerEnd::DestroyObject) {
        auto object = Engine::Scene::GameObject::Create("Later");
        Register(object->AddComponent<SceneOwner>());
        watch = object;
        // Captures the object weakly, as a strong copy stored in "end" would itself keep it alive
        // and spoil the expiry check.
        end = [weak = std::weak_ptr(object)] { Engine::Scene::DestroyImmediate(weak.lock()); };
    } else {
        auto later = std::make_shared<Scripted>("later");
        Register(later);
        watch = later;
        end = [this, weak = std::weak_ptr(later), how = c.end] {
            auto owner = weak.lock();
            if (how == LaterOwnerEnd::Kill) {
                // Only sets the flag; the registration is still there until the dispatch reaches
                // it or Clear runs.
                owner->killed = true;
                return;
            }
            std::shared_ptr<IEventHandlerOwner> asOwner = owner;
            // Mirrors Register, with the same "Project" context, because a removal has to name an
            // equal registration.
            asOwner->EventHandlerClass().ForEachTopDown([&](const HandleMethodInfo& method) {
                dispatcher.RemoveListener(EventHandler(asOwner, "Project", method));
            });
        };
    }
    Register(std::make_shared<Scripted>("last"));

    Send("Tick");
    EXPECT_EQ(Journal(), c.journal);
    // Needed in the killed case: the "Tick" drops only that registration, and the one for "Tock"
    // would still hold the owner.
    dispatcher.Clear();
    EXPECT_TRUE(watch.expired());

    Journal().clear();
    // The previous action locks a weak pointer that has expired by now, so running it again would
    // act on a null owner.
    end = [] {};
    Send("Tick");
    EXPECT_EQ(Journal(), (Strings{"first", "last"}));
}

// Death is checked at the owner's turn, so a killed or destroyed owner misses even the dispatch
// under way, while one that was merely removed still runs in it.
INSTANTIATE_TEST_SUITE_P(
    LaterOwners, DispatcherOwnershipTest,
    ::testing::Values(
        // A removal during a dispatch takes effect from the next one.
        LaterOwnerCase{"Unregistered", LaterOwnerEnd::Unregister, {"first", "later", "last"}},
        LaterOwnerCase{"Killed", LaterOwnerEnd::Kill, {"first", "last"}},
        LaterOwnerCase{"ObjectDestroyed", LaterOwnerEnd::DestroyObject, {"first", "last"}}),
    [](const ::testing::TestParamInfo<LaterOwnerCase>& info) { return std::string(info.param.name); });

TEST(EventHandlerAttributeTest, ParametersAreSplitTrimmedAndEmptyPiecesDropped) {
    struct Case {
        const char* text;
        // Empty optional for null text, as distinct from an empty list for text that holds no
        // names.
        std::optional<Strings> names;
    };
    // In the last case the commas cut ",a,, ,b," into "", "a", "", " ", "b" and ""; after trimming
    // only "a" and "b" are not empty.
    const Case cases[] = {
        {nullptr, std::nullopt},
        {"", Strings{}},
        {"transaction", Strings{"transaction"}},
        {" prevState ,\tcurrState ", Strings{"prevState", "currState"}},
        {",a,, ,b,", Strings{"a", "b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(null)");
        EXPECT_EQ(EventHandlerAttribute::ParseParameters(c.text), c.names);
    }
    EventHandlerAttribute attribute("TransactionEvent.COMPLETE", "transaction", 10);
    EXPECT_EQ(attribute.Type(), "TransactionEvent.COMPLETE");
    EXPECT_EQ(attribute.Priority(), 10);
}

}  // namespace
