/*
 * Drives the admin panel's item controls against a real ItemManager and checks both the stored
 * packs and the events that follow. The fixture connects dispatcher, manager, provider, journal
 * and admin, then seeds 40 coins and clears the journal, so the lines a test reads come from its
 * own clicks. A click becomes a transaction with the source "admin", and the dispatcher brings the
 * change and the completion back to Journal as text. Controls are found by their position in the
 * widget tree, so the indexes here have to follow the panel's layout.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Admin/Button.h"
#include "Core/Admin/CheatList.h"
#include "Core/Admin/Checkbox.h"
#include "Core/Admin/Container.h"
#include "Core/Admin/Dropdown.h"
#include "Core/Admin/Group.h"
#include "Core/Admin/Increment.h"
#include "Core/Admin/Text.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Events/EventHandler.h"
#include "Core/Events/HandlerClass.h"
#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/Items/AbstractItemProvider.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemEvent.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/ItemsAdmin.h"
#include "Core/Items/PermanentPack.h"
#include "Core/Items/TransactionEvent.h"

namespace {

using Core::Interface::Items::ItemReference;
using Core::Interface::Items::PackPtr;
using Core::Interface::Items::TransactionType;
using namespace Core::Items;
using Strings = std::vector<std::string>;

const ItemReference kCoins("c0135", "coins");
const ItemReference kAvatar("a7a7a", "avatar");

class Provider final : public AbstractItemProvider {
public:
    // Hands out the same profile object on each call, so what is written through it is still there
    // on the next read.
    std::shared_ptr<ItemProfile> Profile() override { return profile; }
    std::vector<ItemReference> Items() const override { return {kCoins, kAvatar}; }
    // This split matches the rows the tests expect: a stepper for the consumable coins, a checkbox
    // and a button for the permanent avatar.
    std::vector<ItemReference> Consumable() const override { return {kCoins}; }
    std::vector<ItemReference> Permanent() const override { return {kAvatar}; }
    std::string Name() const override { return "Provider"; }
    std::shared_ptr<ItemProfile> profile = std::make_shared<ItemProfile>();
};

// Keeps events as text in order of arrival, so one comparison of lines checks content, order and
// the absence of extra events.
class Journal final : public Core::Events::HandlesEvents<Journal> {
public:
    void OnChanged(ItemEvent& event) { lines.push_back("changed " + event.Result()->ToString()); }
    // Writes the first pack alone; front() needs the transaction to hold at least one.
    void OnComplete(TransactionEvent& event) {
        lines.push_back("complete " + event.Transaction()->Source() + " " +
                        event.Transaction()->GetPacks().front()->ToString());
    }
    static void DeclareHandlers(Core::Events::HandlerTable<Journal>& t) {
        t.On(ItemEvent::CHANGED, &Journal::OnChanged);
        t.On(TransactionEvent::COMPLETE, &Journal::OnComplete);
    }
    Strings lines;
};

class ItemsAdminTest : public ::testing::Test {
protected:
    void SetUp() override {
        manager->SetDispatcher(dispatcher);
        manager->Register(provider);
        std::shared_ptr<Core::Events::IEventHandlerOwner> owner = journal;
        // Adds one listener for each method in the journal's handler table. This comes before the
        // seed, which is therefore recorded too and has to be cleared below.
        owner->EventHandlerClass().ForEachTopDown([&](const Core::Events::HandleMethodInfo& method) {
            dispatcher->AddListener(Core::Events::EventHandler(owner, "Project", method));
        });
        admin->Set(manager, dispatcher);
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs without the 40
        // coins its numbers start from.
        ASSERT_TRUE(manager->Apply(std::make_shared<Transaction>(
            TransactionType::Game, std::make_shared<ConsumablePack>(kCoins, 40), "seed")));
        journal->lines.clear();
    }

    // The rows of the chosen provider: the single column inside the list's container.
    std::vector<std::shared_ptr<Core::Admin::CheatItem>> Rows(const Core::Admin::CheatList& list) {
        // Index 0 of the list is the provider dropdown, index 1 the container.
        auto container = std::dynamic_pointer_cast<Core::Admin::Container>(list.Cheats().at(1));
        return std::dynamic_pointer_cast<Core::Admin::GroupV>(container->Cheats().at(0))->Cheats();
    }

    std::shared_ptr<Core::Events::EventDispatcher> dispatcher =
        std::make_shared<Core::Events::EventDispatcher>();
    std::shared_ptr<ItemManager> manager = std::make_shared<ItemManager>();
    std::shared_ptr<Provider> provider = std::make_shared<Provider>();
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    std::shared_ptr<ItemsAdmin> admin = std::make_shared<ItemsAdmin>();
};

TEST_F(ItemsAdminTest, SettingAnAmountAppliesTheDifferenceOnce) {
    auto lists = admin->Cheats();
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].Header(), "Items");
    EXPECT_EQ(admin->Priority(), 4);
    auto dropdown = std::dynamic_pointer_cast<Core::Admin::Dropdown>(lists[0].Cheats().at(0));
    EXPECT_EQ(dropdown->Value(), "Provider");

    auto rows = Rows(lists[0]);
    // Two rows per item, caption first and control second: 0 and 1 for the coins, 2 and 3 for the
    // avatar.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(std::dynamic_pointer_cast<Core::Admin::Text>(rows[0])->Value(), "coins");
    auto stepper = std::dynamic_pointer_cast<Core::Admin::IncrementInt>(rows[1]);
    EXPECT_EQ(stepper->Value(), 40);
    EXPECT_EQ(stepper->Steps, (std::vector<int>{1, 5}));

    // The stepper takes the target amount, while the transaction carries the difference: 25 over a
    // stock of 40 goes out as -15.
    stepper->Execute(Core::Admin::CheatData(25));
    EXPECT_EQ(stepper->Value(), 25);
    EXPECT_EQ(journal->lines, (Strings{"changed coins:25", "complete admin coins:-15"}));

    journal->lines.clear();
    // A target below zero is refused whole: control, stored pack and journal all stay as they were
    // at 25.
    stepper->Execute(Core::Admin::CheatData(-5));
    EXPECT_EQ(stepper->Value(), 25);
    EXPECT_EQ(manager->Get<ConsumablePack>(kCoins)->Amount(), 25);
    EXPECT_TRUE(journal->lines.empty());
}

TEST_F(ItemsAdminTest, ThePermanentButtonWritesTheStatusAndAnnouncesIt) {
    auto lists = admin->Cheats();
    auto rows = Rows(lists[0]);
    EXPECT_EQ(std::dynamic_pointer_cast<Core::Admin::Text>(rows[2])->Value(), "Permanent avatar");
    // The checkbox is at 0 and the button at 2; the control between them is left untouched.
    auto group = std::dynamic_pointer_cast<Core::Admin::GroupH>(rows[3])->Cheats();
    auto acquired = std::dynamic_pointer_cast<Core::Admin::Checkbox>(group[0]);
    auto button = std::dynamic_pointer_cast<Core::Admin::Button>(group[2]);
    // Two clicks give a single pair of lines, so checkbox and button together make one
    // transaction.
    acquired->Execute(Core::Admin::CheatData(true));
    button->Execute(Core::Admin::CheatData());
    EXPECT_EQ(static_cast<int>(manager->Get<PermanentPack>(kAvatar)->Status()), 6);
    EXPECT_EQ(journal->lines,
              (Strings{"changed avatar:Acquired, Unobtained", "complete admin avatar:Acquired, Unobtained"}));
    journal->lines.clear();
    button->Execute(Core::Admin::CheatData());  // unchanged: nothing announced
    EXPECT_TRUE(journal->lines.empty());
}

TEST_F(ItemsAdminTest, ControlsOutliveTheServices) {
    auto lists = admin->Cheats();
    auto stepper = std::dynamic_pointer_cast<Core::Admin::IncrementInt>(Rows(lists[0])[1]);
    std::weak_ptr<ItemManager> watch = manager;
    manager.reset();
    admin.reset();
    // Expiry proves that the controls, still alive through lists and stepper, hold no owning
    // pointer to the manager.
    ASSERT_TRUE(watch.expired());
    // With no manager left the control still runs and keeps the new value itself.
    stepper->Execute(Core::Admin::CheatData(3));
    EXPECT_EQ(stepper->Value(), 3);
}

}  // namespace
