/*
 * Checks what item counters show while amounts change, flights are under way and states switch.
 * Tests grant packs through the fixture's item manager, release flights by hand and step the loop
 * until the shown number settles. The order matters: a grant made before the counter exists is
 * shown at once, while a later one is counted to, after a landing if it flies. The last group adds
 * the refill of lives and compares the countdown, the "more" button and the unlimited look.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Core/Common/Time/TimeMachine.h"
#include "Core/Items/RechargeableConfig.h"
#include "Core/Items/TransientPack.h"
#include "Core/Items/UI/ItemCounters.h"
#include "Core/Items/UI/ItemWidget.h"
#include "Core/Items/UI/ItemsTargetAnchor.h"
#include "Core/Items/UI/RechargeableWidget.h"
#include "Core/Items/UnlimitedPack.h"
#include "Core/UI/Animation/BurstAnimator.h"
#include "Core/UI/Base/Timer.h"
#include "Core/UI/Hud/WidgetState.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Engine/Animation/Animator.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "ItemsUITesting.h"

namespace {

using namespace ItemsUITesting;
using Core::Items::UI::CounterLook;
using Core::Items::UI::ItemCounters;
using Core::Items::UI::ItemWidget;
using Core::Items::UI::RechargeableWidget;
using Core::UI::WidgetState;

// The coins look without loading the item's icon, so no picture is needed; lives counters use it
// as well.
CounterLook Plain() {
    CounterLook look = ItemCounters::Coins();
    look.loadIcon = false;
    return look;
}

class ItemWidgetTest : public ::testing::Test, public ItemsFixture {
protected:
    std::shared_ptr<ItemWidget> Counter(const ItemReference& item = Coins) {
        // Built first and injected afterwards, because InjectTree walks the components the tree
        // has at that moment.
        auto widget =
            ItemCounters::AddItemCounter(canvas->GetGameObject(), item, Plain(), {0.5f, 1.f}, {0.f, -100.f});
        InjectTree(widget->GetGameObject());
        return widget;
    }
    // The number on display right now, which can trail the held amount while flights or a count
    // are under way.
    static int Shown(const std::shared_ptr<ItemWidget>& widget) {
        return widget->GetGameObject()->GetComponentInChildren<Core::UI::BurstAnimator>()->Current();
    }
    bool CountsTo(const std::shared_ptr<ItemWidget>& widget, int value) {
        // Gives the count at most 120 steps to reach the value, so a counter that stalls fails the
        // test instead of hanging it.
        return loop.StepUntil([&] { return Shown(widget) == value; }, 120);
    }
};

TEST_F(ItemWidgetTest, ShowsTheHeldAmountAtOnceAndAnchorsTheItemAtItsIcon) {
    // Granted before the counter is built, so 40 has to be on display without a single step of the
    // loop.
    ASSERT_TRUE(Grant(CoinsPack(40), nullptr));
    auto widget = Counter();
    EXPECT_EQ(widget->ID(), Coins.AssetGUID());
    EXPECT_EQ(widget->Count(), 40);
    EXPECT_EQ(Shown(widget), 40);
    EXPECT_EQ(Core::UI::AnchorManager::GetAnchor(Coins.AssetGUID()), widget->Icon()->GetTransform());

    // An invalid reference shows nothing and anchors nothing.
    auto none = Counter(ItemReference());
    EXPECT_EQ(none->ID(), "");
    EXPECT_EQ(Shown(none), 0);
    EXPECT_TRUE(NothingLogged());
}

TEST_F(ItemWidgetTest, CountsToTheNewAmountOnlyOnceEveryFlightOfTheItemHasLanded) {
    auto widget = Counter();
    ASSERT_TRUE(GrantFlying(CoinsPack(250)));
    // 250 coins in a range of 1 to 10.
    ASSERT_EQ(flySystem->flights.size(), 10u);
    // The whole grant is pending, not the share of one flight.
    EXPECT_EQ(widget->PendingCount(), 250);
    // One of ten lands; the display has to stay at 0 until the others follow.
    flySystem->flights[0].done->TrySetResult();
    loop.StepFrames(3);
    EXPECT_EQ(Shown(widget), 0) << "nine flights still on their way";

    flySystem->Land();
    loop.Step();
    auto burst = widget->GetGameObject()->GetComponentInChildren<Core::UI::BurstAnimator>();
    // Measured one step after the last landing, so most of the half second must still be left.
    EXPECT_GT(burst->Remains(), 0.4f) << "a count over half a second";
    EXPECT_TRUE(CountsTo(widget, 250));
    EXPECT_FALSE(widget->PendingCount().has_value());
}

TEST_F(ItemWidgetTest, APlainTransactionCountsAtOnceAndASpendCountsDown) {
    ASSERT_TRUE(Grant(CoinsPack(100), nullptr));
    auto widget = Counter();
    // A bare TransactionContext starts no flights here, so the counter goes straight from 100 to
    // 100 - 30 = 70.
    ASSERT_TRUE(Grant(CoinsPack(-30), std::make_shared<Core::Items::TransactionContext>()));
    EXPECT_TRUE(flySystem->flights.empty());
    EXPECT_FALSE(widget->PendingCount().has_value()) << "nothing to wait for";
    EXPECT_TRUE(CountsTo(widget, 70));
}

TEST_F(ItemWidgetTest, TheFirstLandingOfTwoTransactionsShowsTheLatestAmount) {
    auto widget = Counter();
    ASSERT_TRUE(GrantFlying(CoinsPack(3)));
    ASSERT_TRUE(GrantFlying(CoinsPack(5)));
    // Both amounts lie within the limit of 10, so each coin gets its own flight: 3 + 5 = 8.
    ASSERT_EQ(flySystem->flights.size(), 8u);
    // Flights 0 to 2 belong to the first grant. Their landing already shows 8, not 3, since the
    // counter takes the amount held now.
    for (int i = 0; i < 3; ++i) flySystem->flights[i].done->TrySetResult();
    EXPECT_TRUE(CountsTo(widget, 8));
    // The second grant's flights start at index 3; their landing must not add another 5 to the 8
    // on display.
    flySystem->Land(3);
    loop.StepFrames(40);
    EXPECT_EQ(Shown(widget), 8);
}

TEST_F(ItemWidgetTest, ACounterOfAnotherItemDoesNotWait) {
    auto coins = Counter();
    auto lives = Counter(Lives);
    // Lives change without flights while four coins are still in the air: the lives counter must
    // reach 2 and the coins counter must stay at 0.
    ASSERT_TRUE(Grant(LivesPack(2), std::make_shared<Core::Items::TransactionContext>()));
    ASSERT_TRUE(GrantFlying(CoinsPack(4)));
    EXPECT_TRUE(CountsTo(lives, 2));
    EXPECT_EQ(Shown(coins), 0);
}

// The counter is the only owner of its tree: destroyed while its flights are on their way, it
// shows nothing when they land and nothing is logged.
TEST_F(ItemWidgetTest, ACounterDestroyedBeforeTheLandingIgnoresIt) {
    auto widget = Counter();
    std::weak_ptr<ItemWidget> watch = widget;
    ASSERT_TRUE(GrantFlying(CoinsPack(2)));
    auto object = widget->GetGameObject();
    // The test lets go of both the widget and its object, so `watch` tells whether something else
    // still holds the counter.
    widget.reset();
    Engine::Scene::Destroy(object);
    object.reset();
    loop.Step();
    flySystem->Land();
    loop.StepFrames(3);
    if (auto alive = watch.lock()) {
        EXPECT_EQ(Shown(alive), 0);
    }
    // The next dispatch lets go of the destroyed listener; nothing else holds it.
    ASSERT_TRUE(Grant(CoinsPack(1), nullptr));
    loop.Step();
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(NothingLogged());
}

// A second counter of the item leaves the first one the flights' target, also when it goes away.
TEST_F(ItemWidgetTest, ASecondCounterOfTheItemNeverTakesTheAnchorFromTheFirst) {
    auto first = Counter();
    auto second = Counter();
    const auto anchor = first->Icon()->GetTransform();
    EXPECT_EQ(Core::UI::AnchorManager::GetAnchor(Coins.AssetGUID()), anchor);
    second->GetGameObject()->SetActive(false);
    EXPECT_EQ(Core::UI::AnchorManager::GetAnchor(Coins.AssetGUID()), anchor);
    // The second counter is already inactive, so with the first one gone nobody is left to hold
    // the id and the lookup gives null.
    first->GetGameObject()->SetActive(false);
    EXPECT_EQ(Core::UI::AnchorManager::GetAnchor(Coins.AssetGUID()), nullptr);
}

// A target anchor lends its transform to every listed item and takes back only its own.
TEST_F(ItemWidgetTest, ATargetAnchorServesItsItemsWhileEnabled) {
    auto object = GameObject::CreateUI("Target", canvas->GetGameObject());
    // Inactive while the component is added and given its items, so that enabling the object is
    // what registers the finished list.
    object->SetActive(false);
    auto anchor = object->AddComponent<Core::Items::UI::ItemsTargetAnchor>();
    // The invalid reference at the end must be passed over without a log entry.
    anchor->SetItems({Coins, Lives, ItemReference()});
    object->SetActive(true);
    EXPECT_EQ(Core::UI::AnchorManager::GetAnchor(Coins.AssetGUID()), object->GetTransform());
    EXPECT_EQ(Core::UI::AnchorManager::GetAnchor(Lives.AssetGUID()), object->GetTransform());
    auto counter = Counter(Lives);
    object->SetActive(false);
    EXPECT_EQ(Core::UI::AnchorManager::GetAnchor(Coins.AssetGUID()), nullptr);
    EXPECT_EQ(Core::UI::AnchorManager::GetAnchor(Lives.AssetGUID()), nullptr)
        << "the counter came second: the id was the target's";
    EXPECT_TRUE(NothingLogged());
}

// A widget state with what it should look like: the canvas's sorting layer, whether the "more"
// button can be pressed, and the animator's active, full and highlight flags.
struct StateCase {
    WidgetState state;
    const char* layer;
    bool interactable;
    bool active;
    bool full;
    bool highlight;
};

class ItemWidgetStateTest : public ItemWidgetTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(ItemWidgetStateTest, PresentsTheState) {
    const auto& c = GetParam();
    // Registered before the counter is built, so the widget finds a refill for lives from its
    // first refresh.
    recharge->Register(Core::Items::RechargeableConfig{Lives, 1800, 5, false, false},
                       provider->recharge->Get(Lives));
    auto widget = ItemCounters::AddRechargeableCounter(canvas->GetGameObject(), Lives, Plain(), {0.5f, 1.f},
                                                       {0.f, -100.f});
    InjectTree(widget->GetGameObject());
    // Starts from a different state, so the second call is a real change; Hidden itself is reached
    // from Highlight. The first call passes false and the second true, which is what INSTANT
    // reflects at the end.
    widget->UpdateState(c.state == WidgetState::Hidden ? WidgetState::Highlight : WidgetState::Hidden, false);
    widget->UpdateState(c.state, true);
    EXPECT_EQ(widget->Canvas()->SortingLayerName(), c.layer);
    EXPECT_EQ(widget->MoarButton()->Interactable(), c.interactable);
    auto animator = widget->GetComponent<Engine::Animation::Animator>();
    EXPECT_EQ(animator->GetBool(ItemWidget::IS_ACTIVE), c.active);
    EXPECT_EQ(animator->GetBool(ItemWidget::IS_FULL), c.full);
    EXPECT_EQ(animator->GetBool(ItemWidget::HIGHLIGHT), c.highlight);
    EXPECT_TRUE(animator->GetBool(ItemWidget::INSTANT));
}

// Only the two Full states let the button be pressed, and only the two Part states clear the full
// flag. The Background states use the HUD layer, the others the UI one. Hidden is the only
// inactive state, yet it still counts as full.
INSTANTIATE_TEST_SUITE_P(
    States, ItemWidgetStateTest,
    ::testing::Values(StateCase{WidgetState::Hidden, "UIForeground", false, false, true, false},
                      StateCase{WidgetState::BackgroundFull, "HUDForeground", true, true, true, false},
                      StateCase{WidgetState::BackgroundPart, "HUDForeground", false, true, false, false},
                      StateCase{WidgetState::ForegroundFull, "UIForeground", true, true, true, false},
                      StateCase{WidgetState::ForegroundPart, "UIForeground", false, true, false, false},
                      StateCase{WidgetState::Highlight, "UIForeground", false, true, true, true}));

class RechargeableWidgetTest : public ItemWidgetTest {
protected:
    // The timelapse is shared static state, so it goes back to 0 to keep a shift from reaching the
    // next test.
    void TearDown() override { Core::Common::TimeMachine::SetTimelapse(0); }
    // Builds a lives counter with `held` of at most 5 lives and a refill of 1800 seconds each. The
    // record is stamped with the current time, so a countdown starts from nearly the full 1800.
    // This method hides the item constant of the same name, hence the qualified
    // ItemsUITesting::Lives.
    std::shared_ptr<RechargeableWidget> Lives(int held) {
        Grant(LivesPack(held), nullptr);
        recharge->Register(Core::Items::RechargeableConfig{ItemsUITesting::Lives, 1800, 5, false, false},
                           provider->recharge->Get(ItemsUITesting::Lives));
        recharge->Get(ItemsUITesting::Lives)
            ->Record()
            ->SetTimestamp(Core::Common::TimeMachine::NowUnixSeconds(true));
        auto widget = ItemCounters::AddRechargeableCounter(canvas->GetGameObject(), ItemsUITesting::Lives,
                                                           Plain(), {0.5f, 1.f}, {0.f, -100.f});
        InjectTree(widget->GetGameObject());
        return widget;
    }
    static bool MoreShown(const std::shared_ptr<RechargeableWidget>& widget) {
        return widget->MoarButton()->GetGameObject()->ActiveSelf();
    }
};

TEST_F(RechargeableWidgetTest, FullLivesStartNoCountdownAndHideMore) {
    // 5 of 5 held: nothing is missing, so neither the countdown nor the button has a reason to
    // appear.
    auto widget = Lives(5);
    EXPECT_FALSE(widget->Timer()->IsCounting());
    EXPECT_FALSE(MoreShown(widget));
    EXPECT_EQ(widget->StateContainer()->State(), RechargeableWidget::CONSUMABLE);
}

TEST_F(RechargeableWidgetTest, MissingLivesCountDownToTheNextOneAndShowMore) {
    auto widget = Lives(3);
    ASSERT_NE(widget->Rechargeable(), nullptr);
    EXPECT_TRUE(widget->Timer()->IsCounting());
    loop.Step();
    // The lower bound leaves ten seconds for the time the test itself takes.
    EXPECT_GT(widget->Timer()->Seconds(), 1790);
    EXPECT_LE(widget->Timer()->Seconds(), 1800);
    EXPECT_NE(widget->Timer()->Target()->GetText().find(" m"), std::string::npos);
    EXPECT_TRUE(MoreShown(widget));
}

TEST_F(RechargeableWidgetTest, UnlimitedLivesShowTheirRemainingTimeAndHideMore) {
    auto widget = Lives(3);
    // 3930 seconds are 1 h, 5 m and 30 s; the short format drops the seconds, and those 30 leave
    // room for time passing before the text is read. Two lives are missing as well, but unlimited
    // time takes precedence.
    ASSERT_TRUE(Grant(std::make_shared<Core::Items::UnlimitedPack>(ItemsUITesting::Lives, 3930),
                      std::make_shared<Core::Items::TransactionContext>()));
    loop.Step();
    EXPECT_EQ(widget->StateContainer()->State(), RechargeableWidget::UNLIMITED);
    EXPECT_EQ(widget->Timer()->Target()->GetText(), "1 h 5 m");
    EXPECT_FALSE(MoreShown(widget));
}

}  // namespace
