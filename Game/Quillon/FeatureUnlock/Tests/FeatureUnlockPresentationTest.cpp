/*
 * Tests the feature unlock flow from level preparation to the recorded unlock and the granted
 * items. A fixture wires the real managers, queue and window together with an in-memory profile,
 * and a child container stands for the level. Tests call Build with their configs, then Prepare to
 * dispatch the event and run the queue, then Shown and Close to step through the windows. Two
 * plain tests at the end cover config names and reading the settings from JSON.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Core/Events/EventDispatcher.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Core/Items/AbstractItemProvider.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/ItemProfile.h"
#include "Core/Items/Transaction.h"
#include "Core/Items/TransactionEvent.h"
#include "Core/Localization/LocalizationModule.h"
#include "Core/Requirements/RequirementProjectInstaller.h"
#include "Core/Testing/MemoryProfile.h"
#include "Core/UI/Testing/WindowTesting.h"
#include "Game/CoreKernel/FeatureUnlock/FeatureUnlockInstaller.h"
#include "Game/CoreKernel/FeatureUnlock/FeatureUnlockManager.h"
#include "Game/CoreKernel/FeatureUnlock/FeatureUnlockSettings.h"
#include "Game/CoreKernel/FeatureUnlock/GenericFeatureUnlockConfig.h"
#include "Game/Quillon/Events/CoreGameplayEvent.h"
#include "Game/Quillon/FeatureUnlock/FeatureUnlockPresentationInstaller.h"
#include "Game/Quillon/FeatureUnlock/FeatureUnlockQueueAction.h"
#include "Game/Quillon/FeatureUnlock/FeatureUnlockWindow.h"
#include "Game/Quillon/FeatureUnlock/PresentableUnlockConfig.h"
#include "Game/Quillon/FeatureUnlock/TrickUnlockConfig.h"

namespace Game::Quillon::FeatureUnlock {
namespace {

using Core::Interface::Items::ItemReference;
using Game::CoreKernel::FeatureUnlock::FeatureUnlockManager;
using Game::CoreKernel::FeatureUnlock::FeatureUnlockSettings;

// The JSON test spells out the same GUID and compares against this one.
const ItemReference Slowdown("b0057000000040000000000000000001", "Slowdown");

// Offers one item and keeps its amounts in a profile of its own.
class Boosters final : public Core::Items::AbstractItemProvider {
public:
    std::vector<ItemReference> Items() const override { return {Slowdown}; }
    std::string Name() const override { return "Boosters"; }
    std::shared_ptr<Core::Items::ItemProfile> Profile() override { return profile; }
    // Kept as a member so that repeated Profile() calls return the same object and a granted
    // amount can be read back.
    std::shared_ptr<Core::Items::ItemProfile> profile = std::make_shared<Core::Items::ItemProfile>();
};

// Records completed transactions, so that a test can check both that a grant happened and that
// none did.
class Transactions final : public Core::Events::HandlesEvents<Transactions> {
public:
    void OnComplete(Core::Items::TransactionEvent& event) { done.push_back(event.Transaction()); }
    static void DeclareHandlers(Core::Events::HandlerTable<Transactions>& t) {
        t.On(Core::Items::TransactionEvent::COMPLETE, &Transactions::OnComplete);
    }
    std::vector<std::shared_ptr<Core::Items::Transaction>> done;
};

class FeatureUnlockPresentationTest : public ::testing::Test, public WindowTesting::WindowFixture {
protected:
    // Sets up the project container first and the level second, because the level's controller
    // depends on services bound in the parent.
    void Build(FeatureUnlockSettings::Configs configs) {
        container->Bind<Core::Interface::Profile::IProfileManager>().FromInstance(profile);
        container->Install<Core::Requirements::RequirementProjectInstaller>();
        Game::CoreKernel::FeatureUnlock::FeatureUnlockInstaller unlocks(
            std::make_shared<FeatureUnlockSettings>(std::move(configs)));
        container->Install(unlocks);
        items->SetDispatcher(dispatcher);
        items->Register(boosters);
        container->Bind<Core::Items::ItemManager>().FromInstance(items);
        container->ResolveRoots();
        manager = container->Resolve<FeatureUnlockManager>();
        container->Inject(transactions);
        queue->Prepare();

        level = container->CreateChild("Level");
        BindFeatureUnlockPresentation(*level);
        // Makes the controller, which must exist before Prepare dispatches the event.
        level->ResolveRoots();
    }
    // Tears the level down first, while the services it uses still exist; the test that ends the
    // level itself has already reset the pointer.
    ~FeatureUnlockPresentationTest() override {
        if (level) level->Teardown();
    }

    // The level is prepared while its state enters; the queue runs once the state has entered.
    std::size_t Prepare() {
        Game::Quillon::CoreGameplayEvent event(Game::Quillon::CoreGameplayEvent::START_GAME_PREPARE);
        dispatcher->Dispatch(event);
        // Counted before Execute, so the number is what the controller queued and not what is left
        // afterwards.
        const std::size_t queued = queue->Count();
        queue->Execute();
        return queued;
    }
    // The feature window on screen, once it has shown.
    std::shared_ptr<FeatureUnlockWindow> Shown() {
        // Stays null when no active window with a model turns up within the 600 steps, which the
        // callers check with ASSERT_TRUE.
        std::shared_ptr<FeatureUnlockWindow> window;
        loop.StepUntil(
            [&] {
                for (auto& view : Views<FeatureUnlockWindow>())
                    if (view->GetGameObject()->ActiveInHierarchy() && view->Model()) window = view;
                // Waiting for the show to complete means that the texts are filled in before a
                // test reads them.
                return window && window->Model()->ShowCompletion().IsCompleted();
            },
            600);
        return window;
    }
    void Close(const std::shared_ptr<FeatureUnlockWindow>& window) {
        // Taken before the click, so the hide can be awaited without going through the window
        // again.
        auto model = window->Model();
        window->OnCloseClick();
        // A failed ASSERT leaves this helper only; the calling test carries on.
        ASSERT_TRUE(Finish(model->HideCompletion()));
        // Gives the queue action a step to go on after the hide, since that is where it records
        // the unlock.
        loop.Step();
    }
    static std::string Key(const std::shared_ptr<FeatureUnlockWindow>& window, const char* node) {
        // Passing true includes inactive nodes; otherwise a hidden description would come back as
        // "(none)".
        auto text =
            window->GetGameObject()->GetComponentsInChildren<Core::Localization::LocalizationModule>(true);
        for (auto& module : text)
            if (module->GetGameObject()->Name() == node)
                return module->GetGameObject()->ActiveSelf() ? module->Key() : "(hidden)";
        return "(none)";
    }
    int Held() { return items->Get<Core::Items::ConsumablePack>(Slowdown)->Amount(); }

    std::shared_ptr<Core::Testing::MemoryProfile> profile = std::make_shared<Core::Testing::MemoryProfile>();
    std::shared_ptr<Core::Items::ItemManager> items = std::make_shared<Core::Items::ItemManager>();
    std::shared_ptr<Boosters> boosters = std::make_shared<Boosters>();
    std::shared_ptr<Transactions> transactions = std::make_shared<Transactions>();
    std::shared_ptr<FeatureUnlockManager> manager;
    std::shared_ptr<Engine::Container::Container> level;
};

// Checks the filter, the order and the moment of unlocking in one run.
TEST_F(FeatureUnlockPresentationTest, DueFeaturesShowInSettingsOrderAndUnlockWhenTheirOwnWindowCloses) {
    auto seen = std::make_shared<PresentableUnlockConfig>("seen", "seen.name", "seen.text");
    // Four configs cover the four cases: with text, not presentable, with a blank description, and
    // already unlocked.
    Build({std::make_shared<PresentableUnlockConfig>("first", "first.name", "first.text"),
           std::make_shared<Game::CoreKernel::FeatureUnlock::GenericFeatureUnlockConfig>("plain"),
           std::make_shared<PresentableUnlockConfig>("second", "second.name", " "), seen});
    manager->Unlock("seen");

    // "plain" has no presentable config and "seen" is already unlocked, so 4 - 2 = 2 actions are
    // queued.
    EXPECT_EQ(Prepare(), 2u);

    auto first = Shown();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Model()->Config()->ID(), "first");
    EXPECT_EQ(Key(first, "Title"), "first.name");
    EXPECT_EQ(Key(first, "Description"), "first.text");
    // Showing the window is not enough to unlock; the action waits for it to hide.
    EXPECT_FALSE(manager->IsUnlocked("first"));
    Close(first);
    EXPECT_TRUE(manager->IsUnlocked("first"));
    // Closing one window must not unlock the feature queued behind it.
    EXPECT_FALSE(manager->IsUnlocked("second"));

    auto second = Shown();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->Model()->Config()->ID(), "second");
    // The description is a single space, which counts as blank and hides the node.
    EXPECT_EQ(Key(second, "Description"), "(hidden)");
    Close(second);
    EXPECT_TRUE(manager->IsUnlocked("second"));

    // Due, but not presentable: left for whoever presents it.
    EXPECT_TRUE(manager->ShouldBeUnlocked("plain"));
    EXPECT_FALSE(manager->IsUnlocked("plain"));
    // Neither feature is a trick, so nothing was granted.
    EXPECT_TRUE(transactions->done.empty());
}

TEST_F(FeatureUnlockPresentationTest, ATrickGrantsItsAmountAsAFreeTransactionAfterTheWindowCloses) {
    Build({std::make_shared<TrickUnlockConfig>(Slowdown, 3, "trick.name"),
           std::make_shared<PresentableUnlockConfig>("none", "none.name")});
    Prepare();
    auto window = Shown();
    ASSERT_TRUE(window);
    // Nothing is granted while the window is still open.
    EXPECT_EQ(Held(), 0);
    Close(window);

    // A trick is recorded under its item's GUID, not under its name key.
    EXPECT_TRUE(manager->IsUnlocked(Slowdown.AssetGUID()));
    EXPECT_EQ(Held(), 3);
    // The amount of 3 arrives as one transaction and not as three.
    ASSERT_EQ(transactions->done.size(), 1u);
    const auto& granted = transactions->done.front();
    EXPECT_EQ(granted->Type(), Core::Interface::Items::TransactionType::Free);
    EXPECT_EQ(granted->Source(), "trick_unlock");
}

// The unlock is recorded before the amount is looked at, so a zero skips only the grant.
TEST_F(FeatureUnlockPresentationTest, ATrickOfAmountZeroUnlocksAndGrantsNothing) {
    Build({std::make_shared<TrickUnlockConfig>(Slowdown, 0, "trick.name")});
    Prepare();
    auto window = Shown();
    ASSERT_TRUE(window);
    Close(window);
    EXPECT_TRUE(manager->IsUnlocked(Slowdown.AssetGUID()));
    EXPECT_EQ(Held(), 0);
    EXPECT_TRUE(transactions->done.empty());
}

// Follows a level that ends with the window still open: the action never gets past its wait, so
// Unlock is not reached.
TEST_F(FeatureUnlockPresentationTest, AWindowEndedByAStateChangeLeavesTheFeatureDue) {
    Build({std::make_shared<PresentableUnlockConfig>("first", "first.name")});
    Prepare();
    ASSERT_TRUE(Shown());
    // Terminated before the window is destroyed, so the action is already over when its window
    // goes away.
    queue->Terminate();
    level->Teardown();
    level.reset();
    for (auto& view : Views<FeatureUnlockWindow>()) Engine::Scene::Destroy(view->GetGameObject());
    loop.Step();
    loop.Step();
    EXPECT_FALSE(manager->IsUnlocked("first"));
    // Still due, so the next level preparation would queue it again.
    EXPECT_TRUE(manager->ShouldBeUnlocked("first"));
}

TEST(TrickUnlockConfigTest, IsNamedAfterItsItemOrItsNameKeyWhenTheItemNameIsBlank) {
    EXPECT_EQ(TrickUnlockConfig(Slowdown, 1, "trick.name").ToString(), "Trick Slowdown");
    // The item's name is one space, so the name key takes its place.
    EXPECT_EQ(TrickUnlockConfig(ItemReference(Slowdown.AssetGUID(), " "), 1, "trick.name").ToString(),
              "Trick trick.name");
    EXPECT_EQ(TrickUnlockConfig(Slowdown, 1, "n").ID(), Slowdown.AssetGUID());
    EXPECT_EQ(PresentableUnlockConfig("x", "n").ToString(), "Presentable Feature x");
}

// Checks that a settings list picks the right class for its entries by "__type".
TEST(PresentableUnlockConfigTest, SettingsNameBothKindsByTheirKeys) {
    // Needed before the JSON is read, because this test installs no container that would register
    // the types.
    FeatureUnlockPresentationInstaller::RegisterTypes();
    auto settings = FeatureUnlockSettings::FromJson(R"({"Configs": [
        {"__type": "TrickUnlockConfig", "Item": "b0057000000040000000000000000001", "Amount": 3,
         "Name": "trick.name", "UnlockLevel": 9},
        {"__type": "PresentableUnlockConfig", "ID": "map", "Name": "map.name", "Description": "map.text"}]})");
    ASSERT_EQ(settings->ConfigList().size(), 2u);
    auto trick = std::dynamic_pointer_cast<TrickUnlockConfig>(settings->ConfigList()[0]);
    ASSERT_TRUE(trick);
    EXPECT_EQ(trick->Amount(), 3);
    // UnlockLevel is read along with the trick's own members.
    EXPECT_EQ(trick->UnlockLevel(), 9);
    EXPECT_EQ(trick->ID(), Slowdown.AssetGUID());
    // Cast to the interface because that is the type the controller asks the manager for.
    auto map = std::dynamic_pointer_cast<IPresentableUnlockConfig>(settings->ConfigList()[1]);
    ASSERT_TRUE(map);
    EXPECT_EQ(map->Description(), "map.text");
}

}  // namespace
}  // namespace Game::Quillon::FeatureUnlock
