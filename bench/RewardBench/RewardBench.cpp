// The reward restore at a state change and the reward screen's page building.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Events/EventDispatcher.h"
#include "Core/Interface/ActionQueue/IActionQueue.h"
#include "Core/Interface/GameState/StateType.h"
#include "Core/Items/AbstractItemProvider.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemManager.h"
#include "Core/Rewards/RewardManager.h"
#include "Core/Rewards/RewardProfile.h"
#include "Core/Rewards/RewardScreenModel.h"
#include "Core/Testing/MemoryProfile.h"

namespace {

using Core::Interface::Items::ItemReference;

// An empty tag: only its type matters, as the key that StateType::Of turns into a state.
struct MetaState {};

// Both strings carry the index, so no two items of one list are alike: index 3 gives "item-3" and
// "item3".
std::vector<ItemReference> MakeItems(int count) {
    std::vector<ItemReference> items;
    for (int i = 0; i < count; ++i)
        items.emplace_back("item-" + std::to_string(i), "item" + std::to_string(i));
    return items;
}

// Serves a fixed list of items to the item manager. Items() hands out a copy each time, while
// Profile() returns the one profile made with the provider.
class Provider final : public Core::Items::AbstractItemProvider {
public:
    explicit Provider(std::vector<ItemReference> items) : _items(std::move(items)) {}
    std::shared_ptr<Core::Items::ItemProfile> Profile() override { return _profile; }
    std::vector<ItemReference> Items() const override { return _items; }
    std::string Name() const override { return "Provider"; }

private:
    std::vector<ItemReference> _items;
    std::shared_ptr<Core::Items::ItemProfile> _profile = std::make_shared<Core::Items::ItemProfile>();
};

// Takes the actions and drops them without running any, so a benchmark pays for building the
// restore actions but not for carrying them out. The reference passed in is released when the call
// returns.
class DiscardingQueue final : public Core::Interface::ActionQueue::IActionQueue {
public:
    void Enqueue(const std::string&,
                 std::shared_ptr<Core::Interface::ActionQueue::IQueueAction> action) override {
        benchmark::DoNotOptimize(action.get());
    }
    // Goes the same way as Enqueue, so an action meant to run at once is dropped too.
    void Execute(const std::string& priority,
                 std::shared_ptr<Core::Interface::ActionQueue::IQueueAction> action) override {
        Enqueue(priority, std::move(action));
    }
};

// Entry i uses item (i + offset) modulo the item count, with the amount 10 + i. With 8 items,
// offset 7 and 3 entries, that is items 7, 0 and 1 with 10, 11 and 12. The item list must not be
// empty, as its size is the divisor.
std::shared_ptr<Core::Rewards::Reward> MakeReward(const std::vector<ItemReference>& items, int entries,
                                                  int offset) {
    Core::Rewards::Reward::Entries_t list;
    for (int i = 0; i < entries; ++i) {
        const auto& item = items[static_cast<std::size_t>((i + offset) % static_cast<int>(items.size()))];
        list.push_back(std::make_shared<Core::Rewards::RewardEntry>(
            std::make_shared<Core::Rewards::RewardItem>(
                std::make_shared<Core::Items::ConsumablePack>(item, 10 + i)),
            nullptr));
    }
    return std::make_shared<Core::Rewards::Reward>(std::move(list));
}

// 200 stored records of 5 sources, 3 entries each, all restorable: the split check, the
// selection and the grouping into 5 restore actions.
void BM_Produce200Records5Sources(benchmark::State& state) {
    const auto items = MakeItems(8);
    auto profile = std::make_shared<Core::Testing::MemoryProfile>();
    auto manager = std::make_shared<Core::Items::ItemManager>();
    manager->SetDispatcher(std::make_shared<Core::Events::EventDispatcher>());
    manager->Register(std::make_shared<Provider>(items));
    auto rewards = std::make_shared<Core::Rewards::RewardManager>();
    // The manager gets its profile, items and queue before Initialize, and the records are added
    // only after that.
    rewards->Set(profile, manager, std::make_shared<DiscardingQueue>());
    rewards->Initialize();
    auto stored = rewards->Profile();
    for (int i = 0; i < 200; ++i) {
        auto reward = MakeReward(items, 3, i);
        // Each record has its own ID, while i % 5 spreads the 200 records evenly: 40 for each
        // source.
        reward->SetID("reward-" + std::to_string(i));
        stored->Add(reward, "source-" + std::to_string(i % 5));
    }
    const auto meta = Core::Interface::GameState::StateType::Of<MetaState>();
    // The queue drops what it gets, so no restore is carried out between two iterations.
    for (auto _ : state) rewards->Produce(meta);
    rewards->Dispose();
}
BENCHMARK(BM_Produce200Records5Sources)->Unit(benchmark::kMicrosecond);

// One page of 30 entries over 10 items (three of each, merged into 10), built and taken.
void BM_RewardPage30Entries(benchmark::State& state) {
    const auto items = MakeItems(10);
    // Item 0 is used by entries 0, 10 and 20 with the amounts 10, 20 and 30, so its merged total
    // is 60.
    const std::vector<std::shared_ptr<Core::Rewards::Reward>> rewards{MakeReward(items, 30, 0)};
    for (auto _ : state) {
        // The model is made inside the loop because its one page is taken in each iteration.
        Core::Rewards::RewardScreenModel screen(rewards);
        auto page = screen.TakeNextReward();
        benchmark::DoNotOptimize(page.data());
    }
}
BENCHMARK(BM_RewardPage30Entries)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
