/*
 * Puts a trick button on the level that TricksFixture builds and checks its state, its amount and
 * its reaction to taps. A test sets the unlock, the held items and the ad status, builds the
 * button through Button(), then changes one of them or taps. Results are read from the button
 * itself, from the scripted handler and placement, and from the recorder, which shows what was
 * paid and whether the shop was asked for. Tests with an ad put the placement into the advert
 * table before they build the button.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Core/Localization/LocalizationModule.h"
#include "Core/UI/Layout/Anchor.h"
#include "Engine/Scene/GameObject.h"
#include "Game/Advert/AdvertPlacementView.h"
#include "Game/CoreKernel/Tricks/Tests/TricksFixture.h"
#include "Game/CoreKernel/Tricks/TrickButton.h"

namespace TricksTesting {
namespace {

using State = TrickButton::StateEnum;

// Keeps the ad view and unlock text of the button built last, so a test can refresh the one and
// read the other. A second Button() call replaces both.
class TrickButtonFixture : public TricksFixture {
protected:
    // A button of the trick, with its ad view, injected by the level as the panel's list does.
    std::shared_ptr<TrickButton> Button(const std::shared_ptr<TrickConfigData>& trick) {
        auto object = Engine::Scene::GameObject::CreateUI("TrickButton");
        auto button = object->AddComponent<TrickButton>();
        ad = object->AddComponent<Game::Advert::AdvertPlacementView>();
        button->SetAdvertPlacement(ad);
        button->SetAnchor(object->AddComponent<Core::UI::Anchor>());
        unlockText = object->AddComponent<Core::Localization::LocalizationModule>();
        button->SetUnlockText(unlockText);
        // The parts are attached before injection and the model is set after it, so SetModel finds
        // the button with its views and its level services.
        level->Inject(button);
        button->SetModel(trick);
        // Work queued during the setup gets its turn here, so the caller reads a settled state.
        loop.Step();
        return button;
    }
    // Files the placement under its own ID, replacing an earlier one with that ID. The table and
    // the test share the object, so a status or result set later is seen by the code under test.
    std::shared_ptr<ScriptedPlacement> Placement(AdvertStatus status) {
        auto placement = std::make_shared<ScriptedPlacement>("rewarded_trick_slowdown");
        placement->status = status;
        adverts->placements[placement->ID()] = placement;
        return placement;
    }
    std::shared_ptr<Game::Advert::AdvertPlacementView> ad;
    std::shared_ptr<Core::Localization::LocalizationModule> unlockText;
};

// One row: what is set up before the button is built, then the state expected and how often the
// placement counts a display. Without a placement the status has no effect.
struct StateCase {
    const char* name;
    int held;
    bool unlocked;
    bool placement;
    AdvertStatus status;
    State expected;
    int displays;
};
// GoogleTest finds this by argument-dependent lookup and prints the row's name in failure messages
// instead of its raw bytes.
void PrintTo(const StateCase& c, std::ostream* os) {
    *os << c.name;
}

class TrickButtonStateTest : public TrickButtonFixture, public ::testing::WithParamInterface<StateCase> {};

TEST_P(TrickButtonStateTest, ShowsWhatTheTrickCanDoNow) {
    const auto& c = GetParam();
    if (c.held) Give(Slowdown, c.held);
    if (c.unlocked) Unlocks()->Unlock(*Slowdown.Guid());
    const auto placement = c.placement ? Placement(c.status) : nullptr;
    const auto button = Button(slowdown);
    EXPECT_EQ(button->State(), c.expected);
    // The amount follows the lock as well as the stock: the Held row expects 2, the locked row 0.
    EXPECT_EQ(button->Amount(), c.unlocked ? c.held : 0);
    // A later refresh with an unchanged status offers the ad no second time.
    ad->Refresh();
    // A grant of another trick's item is one more transaction while the ad status stays the same,
    // so the AdReady row must still count one display.
    Give(Hammer, 1);
    if (placement) {
        EXPECT_EQ(placement->displays, c.displays);
    }
}

// The rows fix the precedence: a lock hides a ready ad, and a held item wins over a ready ad, so
// neither row counts a display. The names become test name suffixes and must be unique and
// alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    States, TrickButtonStateTest,
    ::testing::Values(StateCase{"Held", 2, true, true, AdvertStatus::Ready, State::Available, 0},
                      StateCase{"NothingHeld", 0, true, false, AdvertStatus::Unready, State::Unlocked, 0},
                      StateCase{"AdNotReady", 0, true, true, AdvertStatus::Offline, State::Unlocked, 0},
                      StateCase{"AdReady", 0, true, true, AdvertStatus::Ready, State::AvailableForAd, 1},
                      StateCase{"LockedWithAdReady", 0, false, true, AdvertStatus::Ready, State::Locked, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrickButtonFixture, ALockedTrickShowsItsLevelAndIgnoresEverythingUntilItUnlocks) {
    const auto placement = Placement(AdvertStatus::Unready);
    const auto button = Button(slowdown);
    EXPECT_EQ(button->State(), State::Locked);
    // An assertion, because the next check reads element 0. The "9" it expects is the unlock level
    // that the fixture configures for this trick.
    ASSERT_EQ(unlockText->Parameters().size(), 1u);
    EXPECT_EQ(unlockText->Parameters()[0],
              Core::Interface::Localization::LocalizationParameter(std::string("9")));

    // An item, a ready ad and a tap all reach the locked button; none may change its state, start
    // the handler, open the shop or take the item.
    Give(Slowdown, 1);
    placement->status = AdvertStatus::Ready;
    ad->Refresh();
    EXPECT_EQ(button->State(), State::Locked);
    button->OnButtonClick();
    loop.Step();
    EXPECT_EQ(slowdownHandler->activations, 0);
    EXPECT_TRUE(recorder->banks.empty());
    EXPECT_EQ(Held(Slowdown), 1);

    // The unlock shows without a loop step. The item granted while locked counts now, so the state
    // is Available although an ad is ready too.
    Unlocks()->Unlock(*Slowdown.Guid());
    EXPECT_EQ(button->State(), State::Available);
}

TEST_F(TrickButtonFixture, ATrickWithoutUnlockConfigIsLockedWithAnEmptyLevel) {
    // The fixture's unlock settings have no entry for the hammer; a missing entry means locked,
    // with an empty string as the level.
    const auto button = Button(hammer);
    EXPECT_EQ(button->State(), State::Locked);
    ASSERT_EQ(unlockText->Parameters().size(), 1u);
    EXPECT_EQ(unlockText->Parameters()[0],
              Core::Interface::Localization::LocalizationParameter(std::string()));
}

TEST_F(TrickButtonFixture, ARunningTrickIsActiveUntilItsActivationEnds) {
    Unlocks()->Unlock(*Slowdown.Guid());
    Give(Slowdown, 1);
    const auto button = Button(slowdown);
    EXPECT_EQ(button->GetComponent<Core::UI::Anchor>()->Id(), "trick_" + *Slowdown.Guid());
    // With no immediate result the activation stays pending, which leaves time to see the Active
    // state before End() is called.
    slowdownHandler->immediate.reset();
    button->OnButtonClick();
    loop.Step();
    EXPECT_EQ(button->State(), State::Active);
    slowdownHandler->End(true);
    loop.Step();
    // The used run took the one item, 1 - 1 = 0, and there is no placement to offer an ad, so the
    // button falls back to Unlocked.
    EXPECT_EQ(button->State(), State::Unlocked);
    EXPECT_EQ(button->Amount(), 0);
}

// The Skipped row pairs a Failure result with skipAd: the use is granted because the ad is never
// watched, so its result does not matter.
struct AdCase {
    const char* name;
    AdvertResult result;
    bool skipAd;
    bool granted;
};
void PrintTo(const AdCase& c, std::ostream* os) {
    *os << c.name;
}

class TrickAdTest : public TrickButtonFixture, public ::testing::WithParamInterface<AdCase> {};

TEST_P(TrickAdTest, AWatchedAdPaysForOneUse) {
    const auto& c = GetParam();
    Unlocks()->Unlock(*Slowdown.Guid());
    const auto placement = Placement(AdvertStatus::Ready);
    placement->result = c.result;
    // A static flag shared by all tests; the fixture sets it back to false before and after each
    // one.
    TricksAdsManager::SkipAd = c.skipAd;
    const auto button = Button(slowdown);
    ASSERT_EQ(button->State(), State::AvailableForAd);
    recorder->applied.clear();
    button->OnButtonClick();
    loop.Step();
    EXPECT_EQ(placement->watches, c.skipAd ? 0 : 1);
    if (c.granted) {
        // The ad pays as a grant of 1 followed by the normal use of 1, so the use takes the same
        // path as with a held item.
        ASSERT_EQ(recorder->applied.size(), 2u);
        EXPECT_EQ(recorder->applied[0].source, "trick_purchase");
        EXPECT_EQ(recorder->applied[0].amount, 1);
        EXPECT_EQ(recorder->applied[0].type, TransactionType::Advt);
        EXPECT_FALSE(recorder->applied[0].payload.empty());
        EXPECT_EQ(recorder->applied[1].source, "level_use");
        EXPECT_EQ(manager->TricksUsedCount(), 1);
    } else {
        EXPECT_TRUE(recorder->applied.empty());
        EXPECT_EQ(slowdownHandler->activations, 0);
        // An ad that was dismissed or failed ends the tap; it does not lead on to the shop.
        EXPECT_TRUE(recorder->banks.empty());
    }
    // Zero in every row: 0 + 1 - 1 when granted, and untouched otherwise.
    EXPECT_EQ(Held(Slowdown), 0);
}

INSTANTIATE_TEST_SUITE_P(Ads, TrickAdTest,
                         ::testing::Values(AdCase{"Success", AdvertResult::Success, false, true},
                                           AdCase{"Dismiss", AdvertResult::Dismiss, false, false},
                                           AdCase{"Failure", AdvertResult::Failure, false, false},
                                           AdCase{"Skipped", AdvertResult::Failure, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrickButtonFixture, NoPlacementMeansNoAdOffer) {
    Unlocks()->Unlock(*Slowdown.Guid());
    const auto button = Button(slowdown);
    EXPECT_EQ(button->State(), State::Unlocked);
    const auto ads = level->Resolve<TricksAdsManager>();
    // A null placement is accepted and gives a completed task with Failure, not an exception or a
    // task that never ends.
    auto result = ads->ShowAdForTrick(nullptr);
    loop.Step();
    ASSERT_TRUE(result.IsCompleted());
    EXPECT_EQ(result.Result(), AdvertResult::Failure);
}

TEST_F(TrickButtonFixture, ADestroyedButtonStopsListening) {
    Unlocks()->Unlock(*Slowdown.Guid());
    auto button = Button(slowdown);
    // The local pointer keeps the C++ object alive after the scene object is destroyed, so the
    // checks below can still ask it for its amount and listener state.
    Engine::Scene::DestroyImmediate(button->GetGameObject());
    loop.Step();
    // Had the button still been listening, this grant would have raised its amount from 0 to 3.
    Give(Slowdown, 3);
    EXPECT_EQ(button->Amount(), 0);
    EXPECT_TRUE(button->IsListenerKilled());
}

// The button's parts live in its own tree: once destroyed and let go, none of it stays in memory.
TEST_F(TrickButtonFixture, ADestroyedButtonLeavesNothingInMemory) {
    Unlocks()->Unlock(*Slowdown.Guid());
    std::weak_ptr<Engine::Scene::GameObject> watch;
    {
        // The inner scope lets go of the button, leaving the test with a weak pointer that does
        // not keep the tree alive.
        const auto button = Button(slowdown);
        watch = button->GetGameObject();
        Engine::Scene::DestroyImmediate(button->GetGameObject());
    }
    // The fixture's own pointers to the button's parts must go as well, or the check would find
    // references held by the test.
    ad.reset();
    unlockText.reset();
    loop.Step();
    level->Teardown();  // its dispatcher registrations held the listener
    EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace TricksTesting
