/*
 * Builds a project container with a level container below it for each test and runs the real
 * trick, item and unlock services in them. The ends are scripted: handlers finish when told to,
 * the item provider can refuse or throw, and ad placements return a set result. Trick, shop and
 * transaction events travel over one dispatcher to the Recorder, whose lists the tests compare.
 * SetUp works from the root down to the level, since each stage uses what the one before has
 * bound; TearDown drops the test's pointers first, then ends the level before the project.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Events/EventDispatcher.h"
#include "Core/Events/EventLayer.h"
#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/Interface/Advert/IAdvertManager.h"
#include "Core/Interface/Advert/IAdvertPlacement.h"
#include "Core/Interface/Advert/Testing/AdvertFakes.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Core/Items/AbstractItemProvider.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemConfig.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/ItemProfile.h"
#include "Core/Items/TransactionEvent.h"
#include "Core/Requirements/RequirementProjectInstaller.h"
#include "Core/Testing/MemoryProfile.h"
#include "Engine/Container/Container.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Tasks/CompletionSource.h"
#include "Game/CoreKernel/FeatureUnlock/FeatureUnlockInstaller.h"
#include "Game/CoreKernel/FeatureUnlock/FeatureUnlockManager.h"
#include "Game/CoreKernel/FeatureUnlock/GenericFeatureUnlockConfig.h"
#include "Game/CoreKernel/Tricks/GenericTrickConfigData.h"
#include "Game/CoreKernel/Tricks/TrickEvent.h"
#include "Game/CoreKernel/Tricks/TrickHandlerTypes.h"
#include "Game/CoreKernel/Tricks/TricksAdsManager.h"
#include "Game/CoreKernel/Tricks/TricksInstaller.h"
#include "Game/CoreKernel/Tricks/TricksManager.h"
#include "Game/Interface/Bank/BankEvent.h"
#include "Game/Interface/Progression/Testing/ProgressionStub.h"

namespace TricksTesting {

using Core::Interface::Advert::AdvertResult;
using Core::Interface::Advert::AdvertStatus;
using Core::Interface::Items::ItemReference;
using Core::Interface::Items::TransactionType;
using Core::Items::ConsumablePack;
using Core::Items::Transaction;
using namespace Game::CoreKernel::Tricks;

// Constants at namespace scope have internal linkage, so several test files can include this
// header without duplicate definitions. Each has a guid, which is why tests may dereference Guid()
// unchecked.
const ItemReference Slowdown("95f0f35d3b7f24ab4aa9a4e436d94bfd", "Slowdown");
const ItemReference Hammer("hammer-guid", "Hammer");
const ItemReference Coins("coins-guid", "Coins");

// Holds the test's items; can refuse grants of one item, or fail while applying them.
class TestProvider final : public Core::Items::AbstractItemProvider {
public:
    // One profile object for the whole test, so amounts carry over from one transaction to the
    // next.
    std::shared_ptr<Core::Items::ItemProfile> Profile() override { return profile; }
    std::vector<ItemReference> Items() const override { return {Slowdown, Hammer, Coins}; }
    std::vector<ItemReference> Consumable() const override { return Items(); }
    std::string Name() const override { return "TestProvider"; }
    // A refusal answers false before the base class looks at the pack; other items get the normal
    // check.
    bool Check(const Core::Interface::Items::IPack& pack, bool negate) override {
        if (refuse && pack.Reference() == *refuse) return false;
        return AbstractItemProvider::Check(pack, negate);
    }
    // Throws instead of returning false, which plays a failure during the write and not a refusal
    // beforehand. Callers that pay and grant together must cope with both.
    bool Apply(const Core::Interface::Items::IPack& pack) override {
        if (failApply && pack.Reference() == *failApply) throw std::runtime_error("disk full");
        return AbstractItemProvider::Apply(pack);
    }
    // Both are empty by default, so the provider acts like its base class until a test names an
    // item.
    std::optional<ItemReference> refuse;
    std::optional<ItemReference> failApply;
    std::shared_ptr<Core::Items::ItemProfile> profile = std::make_shared<Core::Items::ItemProfile>();
};

// A handler whose activation the test ends; it counts its deactivations.
class ScriptedHandler : public ITrickHandler {
public:
    // Counts the call, then either returns a finished task with the preset answer or opens a
    // pending one that lasts until End(). A new pending activation replaces the previous source,
    // so end the first run before starting another.
    Engine::Tasks::Task<bool> Activate() override {
        ++activations;
        if (immediate) return Engine::Tasks::FromResult(*immediate);
        pending = std::make_shared<Engine::Tasks::CompletionSource<bool>>();
        return pending->Task();
    }
    // Counts and nothing more: the pending task stays open, so a test can look at the time between
    // the stop and the real end of the run.
    void Deactivate() override { ++deactivations; }
    void End(bool used) {
        // The member is cleared before the result is set, because code waiting on the task may run
        // at once and activate again; clearing afterwards would drop that new source. Without a
        // pending run the call does nothing.
        auto source = pending;
        pending.reset();
        if (source) source->TrySetResult(used);
    }
    // True by default: an activation finishes at once and counts as used. False finishes it
    // unused, and an empty value keeps it pending.
    std::optional<bool> immediate = true;
    std::shared_ptr<Engine::Tasks::CompletionSource<bool>> pending;
    int activations = 0;
    int deactivations = 0;
};
// Separate classes, because a trick's data names its handler by type and the container resolves it
// by type; one shared class could not tell the two tricks apart.
class SlowdownHandler final : public ScriptedHandler {};
class HammerHandler final : public ScriptedHandler {};

class SlowdownData final : public GenericTrickConfigData<SlowdownHandler> {
public:
    // The tests expect this name as the source of the coin payment and, with "buy_" in front, as
    // the source of the shop request.
    std::string AnalyticSourceName() const override { return "trick_slowdown"; }
};
class HammerData final : public GenericTrickConfigData<HammerHandler> {
public:
    std::string AnalyticSourceName() const override { return "trick_hammer"; }
};

// A placement whose status and watch result the test sets.
using Core::Interface::Advert::Testing::ScriptedPlacement;

using TestAdvertManager = Core::Interface::Advert::Testing::PlacementTable;

// A flat copy of one pack and its transaction. The amount is signed: -1 for a use, 1 for a grant,
// -50 for the slow-down's price.
struct Applied {
    std::string source;
    int amount;
    TransactionType type;
    std::string payload;
    std::string item;
};

// Every trick event, shop request and applied consumable pack, in order.
class Recorder final : public Core::Events::HandlesEvents<Recorder> {
public:
    // The three trick events share one handler and one list, so the order between different event
    // types can be checked too.
    static void DeclareHandlers(Core::Events::HandlerTable<Recorder>& t) {
        t.On(TrickEvent::ACTIVATED, &Recorder::OnTrick);
        t.On(TrickEvent::USED, &Recorder::OnTrick);
        t.On(TrickEvent::DEACTIVATED, &Recorder::OnTrick);
        t.On(Game::Interface::Bank::BankEvent::SHOW, &Recorder::OnBank);
        t.On(Core::Items::TransactionEvent::COMPLETE, &Recorder::OnTransaction);
    }
    void OnTrick(const TrickEvent& event) {
        tricks.push_back(event.Type());
        // The hook runs after the event is stored, so a hook that tears the level down still
        // leaves the event on record.
        if (onTrick) onTrick(event);
    }
    void OnBank(const Game::Interface::Bank::BankEvent& event) {
        banks.push_back({event.Source(), event.Reason(), event.Options()});
    }
    void OnTransaction(const Core::Items::TransactionEvent& event) {
        const auto& t = *event.Transaction();
        // A transaction adds one entry per consumable pack, in pack order and with the same
        // payload; packs of other kinds are passed over.
        for (const auto& pack : t.GetPacks())
            if (auto amount = std::dynamic_pointer_cast<ConsumablePack>(pack))
                applied.push_back({t.Source(), amount->Amount(), t.Type(), t.Payload(),
                                   amount->Reference().Guid().value_or("")});
    }
    std::vector<std::string> tricks;
    struct Bank {
        std::string source;
        Game::Interface::Bank::BankReason reason;
        Game::Interface::Bank::BankOption options;
    };
    std::vector<Bank> banks;
    std::vector<Applied> applied;
    std::function<void(const TrickEvent&)> onTrick;
};

// The level's tricks over a real item manager, feature unlock and event layer: the slow-down
// trick (price 50 coins, unlocked at level 9) and a hammer without unlock config.
class TricksFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The scene manager and the ad flag are shared by the whole process, so they are reset
        // here and again in TearDown.
        Engine::Scene::SceneManager::Instance().Reset();
        TricksAdsManager::SkipAd = false;
        // The trick data knows its handler as a type_info alone, so the concrete types are
        // registered before the installer receives that data.
        TrickHandlerTypes::Add<SlowdownHandler>();
        TrickHandlerTypes::Add<HammerHandler>();
        // The event layer goes on the root, above both containers, and the item manager gets the
        // same dispatcher, so the recorder hears transactions as well as trick events.
        dispatcher = Core::Events::AttachEventLayer(*root);
        project = root->CreateChild("Project");
        items->SetDispatcher(dispatcher);
        items->Register(provider);
        // Bound as an instance, so Give() and Held() work on the same stock that the tricks
        // manager pays from.
        project->Bind<Core::Items::ItemManager>().FromInstance(items);
        auto itemConfig = std::make_shared<Core::Items::ItemConfig>();
        // Makes the coins the soft currency; payments in them are expected with the type Soft.
        itemConfig->Soft = Coins;
        project->Bind<Core::Items::ItemConfig>().FromInstance(itemConfig);
        project->Bind<Core::Interface::Profile::IProfileManager>().FromInstance(profile);
        project->Bind<Game::Interface::Progression::IProgressionManager>().FromInstance(progression);
        project->Bind<Core::Interface::Advert::IAdvertManager>().FromInstance(adverts);
        project->Install<Core::Requirements::RequirementProjectInstaller>();
        // A single entry, the slow-down at level 9. The hammer is left out so that tests can see a
        // trick without an unlock entry.
        Game::CoreKernel::FeatureUnlock::FeatureUnlockInstaller unlocks(
            std::make_shared<Game::CoreKernel::FeatureUnlock::FeatureUnlockSettings>(
                Game::CoreKernel::FeatureUnlock::FeatureUnlockSettings::Configs{
                    std::make_shared<Game::CoreKernel::FeatureUnlock::GenericFeatureUnlockConfig>(
                        *Slowdown.Guid(), 9)}));
        project->Install(unlocks);
        project->ResolveRoots();
        // Injected before the level is built, so the recorder is in place for whatever the level
        // raises.
        project->Inject(recorder);

        // Item and price are filled in before the installer gets the data. The same objects serve
        // as arguments to UseTrick() and as expected results of GetConfig().
        slowdown->SetItem(Slowdown);
        slowdown->SetPrice(std::make_shared<ConsumablePack>(Coins, 50));
        hammer->SetItem(Hammer);
        hammer->SetPrice(std::make_shared<ConsumablePack>(Coins, 80));
        level = project->CreateChild("Level");
        TricksInstaller installer(std::make_shared<TricksConfig>(
            TricksConfig::Tricks_t{std::make_shared<TrickConfig>("Slowdown", slowdown),
                                   std::make_shared<TrickConfig>("Hammer", hammer)}));
        level->Install(installer);
        level->ResolveRoots();
        manager = level->Resolve<TricksManager>();
        // These are the instances the manager runs, so a script set on them steers its
        // activations.
        slowdownHandler = level->Resolve<SlowdownHandler>();
        hammerHandler = level->Resolve<HammerHandler>();
    }
    void TearDown() override {
        // The test's own references go first, so they do not keep level objects alive past the
        // teardown.
        manager.reset();
        slowdownHandler.reset();
        hammerHandler.reset();
        // A hook may capture the test object, so it must not outlive the test.
        recorder->onTrick = nullptr;
        // Some tests tear the level down themselves, in which case this is the second call on the
        // same container.
        if (level) level->Teardown();
        project->Teardown();
        TricksAdsManager::SkipAd = false;
        Engine::Scene::SceneManager::Instance().Reset();
    }

    // Adds stock and then clears the applied list, so that setup grants do not show up in the
    // results. Call it before the action under test, since it also wipes that action's entries;
    // tricks and banks stay. A failed assertion here leaves this function, not the calling test.
    void Give(const ItemReference& item, int amount) {
        ASSERT_TRUE(items->Apply(std::make_shared<Transaction>(
            TransactionType::Free, std::make_shared<ConsumablePack>(item, amount), "test")));
        recorder->applied.clear();
    }
    int Held(const ItemReference& item) const { return items->Get<ConsumablePack>(item)->Amount(); }
    std::shared_ptr<Game::CoreKernel::FeatureUnlock::FeatureUnlockManager> Unlocks() {
        return project->Resolve<Game::CoreKernel::FeatureUnlock::FeatureUnlockManager>();
    }

    // Members are destroyed in reverse order, so the loop, declared first, outlives the containers
    // and services below it.
    Engine::Runtime::TestLoop loop;
    std::shared_ptr<Engine::Container::Container> root = Engine::Container::Container::CreateRoot();
    std::shared_ptr<Core::Events::EventDispatcher> dispatcher;
    std::shared_ptr<Engine::Container::Container> project;
    std::shared_ptr<Engine::Container::Container> level;
    std::shared_ptr<Core::Items::ItemManager> items = std::make_shared<Core::Items::ItemManager>();
    std::shared_ptr<TestProvider> provider = std::make_shared<TestProvider>();
    std::shared_ptr<Core::Testing::MemoryProfile> profile = std::make_shared<Core::Testing::MemoryProfile>();
    std::shared_ptr<Game::Interface::Progression::Testing::ProgressionStub> progression =
        std::make_shared<Game::Interface::Progression::Testing::ProgressionStub>();
    std::shared_ptr<TestAdvertManager> adverts = std::make_shared<TestAdvertManager>();
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
    std::shared_ptr<SlowdownData> slowdown = std::make_shared<SlowdownData>();
    std::shared_ptr<HammerData> hammer = std::make_shared<HammerData>();
    std::shared_ptr<TricksManager> manager;
    std::shared_ptr<SlowdownHandler> slowdownHandler;
    std::shared_ptr<HammerHandler> hammerHandler;
};

}  // namespace TricksTesting
