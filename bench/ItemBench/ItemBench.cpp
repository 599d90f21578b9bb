// The item manager's transaction path: checks, applies and the event fan-out.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Events/EventDispatcher.h"
#include "Core/Events/EventHandler.h"
#include "Core/Events/HandlerClass.h"
#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/Items/AbstractItemProvider.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemEvent.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/RechargeManager.h"
#include "Core/Items/TransactionEvent.h"

namespace {

using Core::Interface::Items::ItemReference;
using Core::Interface::Items::PackPtr;

// An in-memory provider of a fixed item list. Both profiles are created with the object and the
// same ones are handed out on every call, so the counts left by one transaction are there for the
// next.
class Provider final : public Core::Items::AbstractItemProvider {
public:
    explicit Provider(std::vector<ItemReference> items) : _items(std::move(items)) {}
    std::shared_ptr<Core::Items::ItemProfile> Profile() override { return _profile; }
    std::shared_ptr<Core::Items::RechargeableProfile> RechargeProfile() override { return _recharge; }
    std::vector<ItemReference> Items() const override { return _items; }
    std::string Name() const override { return "Provider"; }

private:
    std::vector<ItemReference> _items;
    std::shared_ptr<Core::Items::ItemProfile> _profile = std::make_shared<Core::Items::ItemProfile>();
    std::shared_ptr<Core::Items::RechargeableProfile> _recharge =
        std::make_shared<Core::Items::RechargeableProfile>();
};

// A counter-like listener: reads the payload of both events.
class Listener final : public Core::Events::HandlesEvents<Listener> {
public:
    // The handlers do no work beyond reading the payload; DoNotOptimize keeps the compiler from
    // dropping that read.
    void OnChanged(Core::Items::ItemEvent& event) { benchmark::DoNotOptimize(event.Result().get()); }
    void OnComplete(Core::Items::TransactionEvent& event) {
        benchmark::DoNotOptimize(event.Transaction().get());
    }
    // Two entries per class, so the eight listeners of the benchmark below add sixteen handlers to
    // the dispatcher, eight for each event type.
    static void DeclareHandlers(Core::Events::HandlerTable<Listener>& t) {
        t.On(Core::Items::ItemEvent::CHANGED, &Listener::OnChanged);
        t.On(Core::Items::TransactionEvent::COMPLETE, &Listener::OnComplete);
    }
};

// A 20-pack transaction with 8 handlers on each event; the packs alternate +1 and -1 so
// that every iteration passes its check.
void BM_Apply20Packs8Handlers(benchmark::State& state) {
    auto dispatcher = std::make_shared<Core::Events::EventDispatcher>();
    std::vector<std::shared_ptr<Listener>> listeners;
    for (int i = 0; i < 8; ++i) {
        auto listener = std::make_shared<Listener>();
        std::shared_ptr<Core::Events::IEventHandlerOwner> owner = listener;
        // Registers each declared handler by hand, with the owner seen through its interface. The
        // listeners vector keeps the owners alive for the whole run.
        owner->EventHandlerClass().ForEachTopDown([&](const Core::Events::HandleMethodInfo& method) {
            dispatcher->AddListener(Core::Events::EventHandler(owner, "Project", method));
        });
        listeners.push_back(listener);
    }
    std::vector<ItemReference> items;
    for (int i = 0; i < 20; ++i) items.emplace_back("item-" + std::to_string(i), "item " + std::to_string(i));
    Core::Items::ItemManager manager;
    manager.SetDispatcher(dispatcher);
    manager.Register(std::make_shared<Provider>(items));

    // Both lists cover the same twenty items, so a spend takes back exactly what the grant before
    // it gave.
    std::vector<PackPtr> plus;
    std::vector<PackPtr> minus;
    for (const auto& item : items) {
        plus.push_back(std::make_shared<Core::Items::ConsumablePack>(item, 1));
        minus.push_back(std::make_shared<Core::Items::ConsumablePack>(item, -1));
    }
    using Core::Interface::Items::TransactionType;
    // The two transactions are built once and applied again and again, which keeps their
    // allocation out of the measured loop.
    auto grant = std::make_shared<Core::Items::Transaction>(TransactionType::Game, plus, "bench");
    auto spend = std::make_shared<Core::Items::Transaction>(TransactionType::Game, minus, "bench");
    bool even = true;
    for (auto _ : state) {
        // The grant has to come first: each count goes 0, 1, 0, 1, and a spend always finds the
        // one unit it takes. Starting with the spend would ask for a unit from an empty profile.
        if (!manager.Apply(even ? grant : spend)) state.SkipWithError("a transaction failed");
        even = !even;
    }
}
BENCHMARK(BM_Apply20Packs8Handlers);

// One frame's tick of 10 rechargeables that grant nothing: five full for a day, five
// between two units.
void BM_RechargeTick10Idle(benchmark::State& state) {
    auto dispatcher = std::make_shared<Core::Events::EventDispatcher>();
    std::vector<ItemReference> items;
    for (int i = 0; i < 10; ++i) items.emplace_back("life-" + std::to_string(i), "life " + std::to_string(i));
    auto manager = std::make_shared<Core::Items::ItemManager>();
    manager->SetDispatcher(dispatcher);
    auto provider = std::make_shared<Provider>(items);
    manager->Register(provider);
    auto recharge = std::make_shared<Core::Items::RechargeManager>();
    // The recharge manager gets its dispatcher and item manager before the rules are registered
    // and before the first transaction is applied.
    recharge->Set(nullptr, {}, dispatcher, manager);
    std::vector<Core::Items::RechargeableConfig> rules;
    for (const auto& item : items) rules.push_back({item, 1800, 5, false, false});
    // The rules are registered against the provider's own recharge profile, the same object that
    // every later RechargeProfile() call returns.
    recharge->Register(rules, *provider->RechargeProfile());
    // Only items 0 to 4 are filled, with 5 units each to match the 5 in their rule. Items 5 to 9
    // get no grant and keep the state that Register gave them.
    for (int i = 0; i < 5; ++i) {
        manager->Apply(std::make_shared<Core::Items::Transaction>(
            Core::Interface::Items::TransactionType::Game,
            std::make_shared<Core::Items::ConsumablePack>(items[i], 5), "bench"));
        // The record is read after the grant, so the shift back by 86400 seconds, one day, starts
        // from the timestamp the grant left.
        auto record = recharge->Get(items[i])->Record();
        record->SetTimestamp(record->Timestamp() - 86400);
    }
    for (auto _ : state) recharge->Tick();
    // Disposed while the dispatcher, the item manager and the provider are still alive, outside
    // the measured loop.
    recharge->Dispose();
}
BENCHMARK(BM_RechargeTick10Idle);

}  // namespace

BENCHMARK_MAIN();
