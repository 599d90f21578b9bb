/*
 * Builds a whole level around the helpers service for the tests, with real items, unlocks and
 * notices, and with fakes at the edges: adverts, the shop, the queue and the profile. The fixture
 * fills a project container first, resolves its roots, and then makes a child container for the
 * level in which the kit is installed. The fakes keep what they were asked to do in public fields,
 * which the tests read or set directly. Transactions and helper events reach the recorder through
 * the dispatcher. Small helpers give items, count them, change the game state and wait for a
 * window to be shown.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Core/Interface/ActionQueue/IActionQueue.h"
#include "Core/Interface/ActionQueue/Testing/QueueFakes.h"
#include "Core/Interface/Advert/IAdvertManager.h"
#include "Core/Interface/Advert/IAdvertPlacement.h"
#include "Core/Interface/Advert/Testing/AdvertFakes.h"
#include "Core/Interface/GameState/GameStateEvent.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Core/Items/AbstractItemProvider.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemConfig.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/ItemProfile.h"
#include "Core/Items/Transaction.h"
#include "Core/Items/TransactionEvent.h"
#include "Core/Requirements/RequirementProjectInstaller.h"
#include "Core/Testing/MemoryProfile.h"
#include "Core/UI/Notices/NoticeController.h"
#include "Core/UI/Notices/NoticeTemplates.h"
#include "Core/UI/Notices/TextNoticeModel.h"
#include "Core/UI/Testing/WindowTesting.h"
#include "Engine/Tasks/CompletionSource.h"
#include "Game/CoreKernel/FeatureUnlock/FeatureUnlockInstaller.h"
#include "Game/CoreKernel/FeatureUnlock/FeatureUnlockManager.h"
#include "Game/CoreKernel/Helpers/HelperEvent.h"
#include "Game/CoreKernel/Helpers/HelperFeatureUnlockConfig.h"
#include "Game/CoreKernel/Helpers/HelpersConfig.h"
#include "Game/CoreKernel/Helpers/HelpersInstaller.h"
#include "Game/CoreKernel/Helpers/HelpersManager.h"
#include "Game/CoreKernel/Helpers/HelpersStatistics.h"
#include "Game/CoreKernel/Helpers/HelpersTemplates.h"
#include "Game/Interface/Bank/IBankManager.h"

// A level scene with the helpers kit over real items, feature unlocks, windows and notices:
// the hammer (price 50 coins, 3 for coins, 1 for an ad, 2 on unlock at level 9) and the bomb
// without an unlock config.
namespace HelpersTesting {

using Core::Interface::Advert::AdvertResult;
using Core::Interface::Advert::AdvertStatus;
using Core::Interface::Items::ItemReference;
using Core::Interface::Items::TransactionType;
using Core::Items::ConsumablePack;
using Core::Items::Transaction;
using namespace Game::CoreKernel::Helpers;

// Being inline, each of these is one object shared by all the test sources that include this
// header. The ids are what configs, unlocks and anchors are matched by in the tests.
inline const ItemReference Hammer("4a000000000040000000000000000001", "Hammer");
inline const ItemReference Bomb("4a000000000040000000000000000002", "Bomb");
inline const ItemReference Coins("4a000000000040000000000000000003", "Coins");

// Holds the test's items; can refuse every change of one item.
class TestProvider final : public Core::Items::AbstractItemProvider {
public:
    std::shared_ptr<Core::Items::ItemProfile> Profile() override { return profile; }
    std::vector<ItemReference> Items() const override { return {Hammer, Bomb, Coins}; }
    std::vector<ItemReference> Consumable() const override { return Items(); }
    std::string Name() const override { return "TestProvider"; }
    bool Check(const Core::Interface::Items::IPack& pack, bool negate) override {
        // Tested before the normal check and without looking at the direction, so both a grant and
        // a withdrawal of the refused item fail. With nothing set here the normal rules apply.
        if (refuse && pack.Reference() == *refuse) return false;
        return AbstractItemProvider::Check(pack, negate);
    }
    // May be set in the middle of a test; it takes effect from the next check.
    std::optional<ItemReference> refuse;
    std::shared_ptr<Core::Items::ItemProfile> profile = std::make_shared<Core::Items::ItemProfile>();
};

// A fixed answer of a consumer: the result, and the notice key that goes with a refusal. An empty
// value means the consumer has no key of its own.
class Answer final : public Consumes::IItemConsumeResult {
public:
    Answer(Consumes::ResultType result, std::string value) : _result(result), _value(std::move(value)) {}
    Consumes::ResultType Result() const override { return _result; }
    std::string Value() const override { return _value; }

private:
    Consumes::ResultType _result;
    std::string _value;
};

// Answers as told (null: no answer) and counts the items it was asked about.
class Consumer final : public Consumes::IItemConsumer {
public:
    // With no arguments the consumer gives no answer at all, which is not the same as answering
    // None.
    explicit Consumer(std::optional<Consumes::ResultType> answer = std::nullopt, std::string value = {})
        : answer(answer), value(std::move(value)) {}
    std::shared_ptr<Consumes::IItemConsumeResult> TryApplyItem(const ItemReference&) override {
        ++asked;
        // The call is counted before the hook runs and the answer is built after it, so a hook can
        // still change the answer. A hook may also tear down the level, so the test must keep its
        // own reference to the consumer.
        if (onApply) onApply();
        return answer ? std::make_shared<Answer>(*answer, value) : nullptr;
    }
    std::optional<Consumes::ResultType> answer;
    std::string value;
    int asked = 0;
    std::function<void()> onApply;
};

using Placement = Core::Interface::Advert::Testing::ScriptedPlacement;

using Adverts = Core::Interface::Advert::Testing::PlacementTable;

// Stands in for the shop: it notes each request to open and shows nothing.
class Bank final : public Game::Interface::Bank::IBankManager {
public:
    struct Shown {
        std::string source;
        Game::Interface::Bank::BankReason reason;
        Game::Interface::Bank::BankOption options;
    };
    std::shared_ptr<Core::Interface::UI::IUILifecycle> Show(
        const std::string& source, Game::Interface::Bank::BankReason reason,
        Game::Interface::Bank::BankOption options) override {
        shown.push_back({source, reason, options});
        // There is no window behind it, so there is no lifecycle to hand out.
        return nullptr;
    }
    void Hide() override {}
    bool IsShown() const override { return false; }
    std::vector<Shown> shown;
};

// Keeps what is queued; the test runs it.
using Queue = Core::Interface::ActionQueue::Testing::RecordingQueue;

// Every helper event type and every applied transaction, in order.
class Recorder final : public Engine::Container::IInjectable, public Core::Events::HandlesEvents<Recorder> {
public:
    // The recorder needs nothing from the container, but it is an injectable so that the fixture
    // can pass it through the level's injection like any other event handler.
    void Inject(Engine::Container::Injector&) override {}
    static void DeclareHandlers(Core::Events::HandlerTable<Recorder>& t) {
        // Only the types listed here are recorded, so an event missing from this list would never
        // show up in a test's expectations.
        for (const char* type :
             {HelperEvent::APPLY, HelperEvent::UNLOCK, HelperEvent::SHOW_BUY_WINDOW,
              HelperEvent::BOUGHT_FOR_COINS, HelperEvent::BOUGHT_FOR_ADS, HelperEvent::SHOW_UNLOCK_WINDOW})
            t.On(type, &Recorder::OnHelper);
        t.On(Core::Items::TransactionEvent::COMPLETE, &Recorder::OnTransaction);
    }
    void OnHelper(const HelperEvent& event) { events.push_back(event.Type()); }
    void OnTransaction(const Core::Items::TransactionEvent& event) {
        // Stored before the hook is called, so the hook already finds the transaction in the list.
        transactions.push_back(event.Transaction());
        if (onTransaction) onTransaction();
    }
    std::vector<std::string> events;
    std::vector<std::shared_ptr<Transaction>> transactions;
    // Called for every transaction while it is being reported, which lets a test step into the
    // middle of a grant.
    std::function<void()> onTransaction;
};

// A negative amount makes a pack that takes items away, such as -1 for one use.
inline std::shared_ptr<ConsumablePack> Pack(const ItemReference& item, int amount) {
    return std::make_shared<ConsumablePack>(item, amount);
}

// Builds a complete helper config. The amounts differ for each way of getting the helper (3 for
// coins, 1 for an advert, 2 on unlock), so the number held tells which way was taken. Text keys
// are made from the name: "hammer" gives "helpers.hammer.title".
inline std::shared_ptr<HelperConfig> MakeHelper(const ItemReference& item, const std::string& name) {
    auto helper = std::make_shared<HelperConfig>();
    helper->SetItem(item);
    helper->SetAnalyticsName(name);
    helper->SetPrice(Pack(Coins, 50));
    helper->SetRewardForCoins(Pack(item, 3));
    helper->SetRewardForAds(Pack(item, 1));
    helper->SetUnlockReward(Pack(item, 2));
    helper->SetCannotApplyMessageKey("helpers." + name + ".cannot");
    // For the hammer this gives "rewarded_hammer", the key under which the fixture stores its
    // placement.
    helper->SetAdPlacementId("rewarded_" + name);
    helper->SetWindowHeaderKey("helpers." + name + ".title");
    helper->SetWindowDescriptionKey("helpers." + name + ".description");
    helper->SetWindowUnlockTopHeaderKey("helpers.unlocked");
    helper->SetWindowUnlockDescriptionKey("helpers." + name + ".unlock");
    // The icon comes from the kit's own template, so the templates must be registered before a
    // window is opened.
    helper->SetWindowIconTemplate(
        Core::Common::TemplateReference(std::string(HelpersTemplates::BoosterIconAddress)));
    return helper;
}

// The order of the steps in the constructor matters: project services are bound before the roots
// are resolved, the level's container is made from the finished project container, and the service
// under test is taken out last.
class HelpersFixture : public ::testing::Test, public WindowTesting::WindowFixture {
protected:
    HelpersFixture() {
        container->Bind<Core::Interface::Profile::IProfileManager>().FromInstance(profile);
        container->Install<Core::Requirements::RequirementProjectInstaller>();
        // Only the hammer gets an unlock config. This makes the bomb the case of a helper that is
        // never queued for unlocking.
        Game::CoreKernel::FeatureUnlock::FeatureUnlockInstaller unlocks(
            std::make_shared<Game::CoreKernel::FeatureUnlock::FeatureUnlockSettings>(
                Game::CoreKernel::FeatureUnlock::FeatureUnlockSettings::Configs{
                    std::make_shared<HelperFeatureUnlockConfig>(Hammer, 9)}));
        container->Install(unlocks);
        // Transactions are announced through this dispatcher, which is how they come to the
        // recorder.
        items->SetDispatcher(dispatcher);
        items->Register(provider);
        container->Bind<Core::Items::ItemManager>().FromInstance(items);
        auto itemConfig = std::make_shared<Core::Items::ItemConfig>();
        itemConfig->Soft = Coins;
        container->Bind<Core::Items::ItemConfig>().FromInstance(itemConfig);
        container->Bind<Game::Interface::Bank::IBankManager>().FromInstance(bank);
        container->Bind<Core::Interface::Advert::IAdvertManager>().FromInstance(adverts);
        container->ResolveRoots();
        unlockManager = container->Resolve<Game::CoreKernel::FeatureUnlock::FeatureUnlockManager>();
        notices = container->Resolve<Core::UI::NoticeController>();
        // Only the hammer has an advert placement.
        adverts->placements["rewarded_hammer"] = placement;
        Core::UI::NoticeTemplates::Register();
        HelpersTemplates::Register();
        queue->Prepare();
        queue->Execute();

        config->SetLockedHintMessageKey("helpers.locked");
        // A child container, so the level's services can use the project's bindings while the
        // level can be torn down on its own.
        level = container->CreateChild("Level");
        // The level has a queue of its own, apart from the one prepared above, so unlock actions
        // are kept and do not run by themselves.
        level->Bind<Core::Interface::ActionQueue::IActionQueue>().FromInstance(levelQueue);
        // The level's windows are made through its own container, as the scene's pool does.
        pool->SetContainer(level);
        HelpersInstaller installer(config);
        level->Install(installer);
        level->ResolveRoots();
        // Injected once everything is set up, so the lists start empty for each test.
        level->Inject(recorder);
        helpers = level->Resolve<HelpersManager>();
    }
    ~HelpersFixture() override {
        // The hook may refer to local variables of a test that has already ended, so it is removed
        // before the teardown can cause another call.
        recorder->onTransaction = nullptr;
        helpers.reset();
        // The level is null if the test has released it itself.
        if (level) level->Teardown();
    }

    void Give(const ItemReference& item, int amount) {
        // A failed assertion leaves only this helper function; the test is marked as failed but
        // its body goes on.
        ASSERT_TRUE(
            items->Apply(std::make_shared<Transaction>(TransactionType::Free, Pack(item, amount), "test")));
        // Forgets the setup's own transaction, and any earlier ones, so that a test counts from
        // zero. Recorded events are kept.
        recorder->transactions.clear();
    }
    // Expects an item that the provider knows, since the pack found is used without a check.
    int Held(const ItemReference& item) const { return items->Get<ConsumablePack>(item)->Amount(); }
    std::string NoticeKey() const {
        auto notice = std::dynamic_pointer_cast<Core::UI::TextNoticeModel>(notices->Current());
        // Empty both when no notice is shown and when the current one is not a text notice.
        return notice ? notice->Text().Key() : std::string();
    }
    // Both states are left at their defaults: the tests need the announcement of a change and not
    // a particular state.
    void ChangeState() {
        dispatcher->Dispatch(Core::Interface::GameState::GameStateEvent(
            Core::Interface::GameState::GameStateEvent::CHANGED, Core::Interface::GameState::StateType(),
            Core::Interface::GameState::StateType()));
    }
    // Waits until a window of this type is active, has its model and has finished showing, for at
    // most 600 steps. Null means that it never got there, so callers assert the result before
    // using it.
    template <class V>
    std::shared_ptr<V> Shown() {
        std::shared_ptr<V> found;
        loop.StepUntil(
            [&] {
                for (auto& view : Views<V>())
                    if (view->GetGameObject()->ActiveInHierarchy() && view->Model() &&
                        view->Model()->ShowCompletion().IsCompleted())
                        found = view;
                return found != nullptr;
            },
            600);
        return found;
    }

    std::shared_ptr<Core::Testing::MemoryProfile> profile = std::make_shared<Core::Testing::MemoryProfile>();
    std::shared_ptr<Core::Items::ItemManager> items = std::make_shared<Core::Items::ItemManager>();
    std::shared_ptr<TestProvider> provider = std::make_shared<TestProvider>();
    std::shared_ptr<Bank> bank = std::make_shared<Bank>();
    std::shared_ptr<Adverts> adverts = std::make_shared<Adverts>();
    std::shared_ptr<Placement> placement = std::make_shared<Placement>("rewarded_hammer");
    std::shared_ptr<Queue> levelQueue = std::make_shared<Queue>();
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
    std::shared_ptr<HelperConfig> hammer = MakeHelper(Hammer, "hammer");
    std::shared_ptr<HelperConfig> bomb = MakeHelper(Bomb, "bomb");
    // Declared after the two helpers because members are initialized in the order of declaration.
    // The order in the list is also the order in which the cheats name them.
    std::shared_ptr<HelpersConfig> config =
        std::make_shared<HelpersConfig>(HelpersConfig::Helpers_t{hammer, bomb});
    std::shared_ptr<Game::CoreKernel::FeatureUnlock::FeatureUnlockManager> unlockManager;
    std::shared_ptr<Core::UI::NoticeController> notices;
    std::shared_ptr<Engine::Container::Container> level;
    // A second owner of the service beside the container, so a test that wants to see it released
    // has to reset this one too.
    std::shared_ptr<HelpersManager> helpers;
};

}  // namespace HelpersTesting
