/*
 * Drives the buy window, the unlock window, the helper button and the lock button through the
 * handlers a player's tap would reach, and checks what they show and what they change. The windows
 * are opened through the helpers service or the window manager and picked up once fully shown; the
 * buttons are made from their registered templates. A button gets its helper reference before it
 * is injected, and its state is read after that. Effects on items, adverts, the shop and notices
 * are read from the shared fixture's recording fakes.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Core/Localization/LocalizationModule.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/EventInterfaces.h"
#include "Engine/UI/Text.h"
#include "Game/CoreKernel/Helpers/BuyBoosterWindow.h"
#include "Game/CoreKernel/Helpers/HelperButton.h"
#include "Game/CoreKernel/Helpers/LockButton.h"
#include "Game/CoreKernel/Helpers/Tests/HelpersTesting.h"
#include "Game/CoreKernel/Helpers/UnlockBoosterWindow.h"
#include "Game/CoreKernel/Helpers/UnlockBoosterWindowModel.h"

namespace {

using namespace HelpersTesting;
using Consumes::ResultType;

// Finds a label by the name of the object it sits under, because the text itself is a child of the
// named one. Inactive children are searched too, and the first match wins. A missing label gives
// "(none)", which cannot be mistaken for a label that is there but empty.
std::string TextOf(const std::shared_ptr<Engine::Scene::GameObject>& root, const std::string& parent) {
    for (auto& text : root->GetComponentsInChildren<Engine::UI::Text>(true)) {
        auto owner = text->GetGameObject()->GetTransform()->Parent();
        if (owner && owner->GetGameObject()->Name() == parent) return text->GetText();
    }
    return "(none)";
}

class HelperViewsTest : public HelpersFixture {
protected:
    std::shared_ptr<BuyBoosterWindow> OpenBuyWindow() {
        // The task ends only when the window has given its answer, so it is kept in the fixture
        // for the test to wait on later. Opening a second window replaces it.
        bought = helpers->ShowBuyWindow(Hammer);
        return Shown<BuyBoosterWindow>();
    }
    bool IsOpen(const std::shared_ptr<BuyBoosterWindow>& window) const {
        // Open means that hiding has not begun; a window in the middle of its hide animation
        // already counts as closed.
        return !window->Model()->HideInitiation().IsCompleted();
    }

    Engine::Tasks::Task<bool> bought;
};

TEST_F(HelperViewsTest, TheBuyWindowShowsWhatBothWaysGrantAndStaysOpenAfterADismissedAd) {
    auto window = OpenBuyWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(TextOf(window->GetGameObject(), "Buy"), "+3");
    EXPECT_EQ(TextOf(window->GetGameObject(), "Ad"), "+1");
    EXPECT_EQ(TextOf(window->GetGameObject(), "Price"), "50");
    EXPECT_EQ(window->AdState(), "Ads");
    EXPECT_TRUE(window->Icon()) << "the helper's icon is spawned";
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"HelperEvent.SHOW_BUY_WINDOW"}));

    auto model = window->Model();
    // The placement answers with whatever is set at the time of the watch, so the result has to be
    // set before each call.
    placement->result = AdvertResult::Dismiss;
    ASSERT_TRUE(Finish(window->WatchAdForHelper()));
    EXPECT_EQ(placement->displayed, (std::vector<AdvertStatus>{AdvertStatus::Ready}));
    // A dismissed advert leaves the result at Nope, grants nothing and does not start hiding, so
    // the same window can try again below.
    EXPECT_EQ(model->Result(), BuyBoosterResult::Nope);
    EXPECT_TRUE(IsOpen(window));
    EXPECT_EQ(Held(Hammer), 0);

    placement->result = AdvertResult::Success;
    ASSERT_TRUE(Finish(window->WatchAdForHelper()));
    EXPECT_EQ(model->Result(), BuyBoosterResult::Bought);
    ASSERT_TRUE(Finish(bought));
    EXPECT_TRUE(bought.Result());
    EXPECT_EQ(Held(Hammer), 1);
    // Two adverts were watched but one transaction exists, so the dismissed one left no trace. Its
    // source is the helper's advert placement id.
    ASSERT_EQ(recorder->transactions.size(), 1u);
    EXPECT_EQ(recorder->transactions[0]->Type(), TransactionType::Advt);
    EXPECT_EQ(recorder->transactions[0]->Source(), "rewarded_hammer");
}

TEST_F(HelperViewsTest, AnAdThatIsNotReadyShowsTheAdErrorAndSwitchesToNoAds) {
    // Set before the window opens, since the window already shows NoAds when it is first looked
    // at.
    placement->status = AdvertStatus::Unready;
    auto window = OpenBuyWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->AdState(), "NoAds");
    ASSERT_TRUE(Finish(window->WatchAdForHelper()));
    EXPECT_EQ(NoticeKey(), "ads.rewarded.error");
    EXPECT_EQ(window->AdState(), "NoAds");
    // The placement was never asked to play: the unready status alone leads to the notice.
    EXPECT_EQ(placement->watches, 0);
    EXPECT_TRUE(IsOpen(window));
}

TEST_F(HelperViewsTest, BuyingClosesTheWindowAndAnswersWhetherItBought) {
    // The price is 50, so 60 coins pay for one purchase and leave 10, which is too little for the
    // second one below.
    Give(Coins, 60);
    auto window = OpenBuyWindow();
    ASSERT_TRUE(window);
    window->OnBuyClicked();
    ASSERT_TRUE(Finish(bought));
    EXPECT_TRUE(bought.Result());
    EXPECT_EQ(Held(Coins), 10);

    window = OpenBuyWindow();
    ASSERT_TRUE(window);
    window->OnBuyClicked();
    ASSERT_TRUE(Finish(bought));
    // The window closes in this case as well; only the answer tells a purchase from a visit to the
    // shop. The three hammers checked below all come from the first purchase.
    EXPECT_FALSE(bought.Result()) << "too little left: the shop opened instead";
    EXPECT_EQ(bank->shown.size(), 1u);
    EXPECT_EQ(Held(Hammer), 3);
}

TEST_F(HelperViewsTest, TheUnlockWindowShowsItsSupplyAndTexts) {
    // The model is built straight from the helper's config, without the unlock queue, so this test
    // covers the window alone. The amount "x2" is the config's unlock reward.
    auto model = std::make_shared<UnlockBoosterWindowModel>(hammer);
    windows->ShowInstant(model);
    auto window = Shown<UnlockBoosterWindow>();
    ASSERT_TRUE(window);
    EXPECT_EQ(TextOf(window->GetGameObject(), "Amount"), "x2");
    std::vector<std::string> keys;
    for (auto& text :
         window->GetGameObject()->GetComponentsInChildren<Core::Localization::LocalizationModule>(true))
        keys.push_back(text->GetGameObject()->Name() + "=" + text->Key());
    // Sorted so that the comparison does not depend on the order in which the children are found.
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys,
              (std::vector<std::string>{"Description=helpers.hammer.unlock", "Header=helpers.hammer.title",
                                        "Label=helpers.unlock.get", "UnlockHeader=helpers.unlocked"}));
    window->OnGetClicked();
    ASSERT_TRUE(Finish(model->HideCompletion()));
    EXPECT_EQ(Held(Hammer), 2);
}

// One row of the button test: the helper's situation on one side and what the button must show for
// it on the other.
struct ButtonCase {
    const char* name;
    // False points the button at a reference that is in no helper config.
    bool known;
    bool unlocked;
    int held;
    const char* state;
    std::string shown;  // the amount, the price or the unlock level, by state
    bool interactable;
};

// Found by GoogleTest through the argument's type, so a failing case is reported by its name and
// not as raw bytes.
void PrintTo(const ButtonCase& c, std::ostream* os) {
    *os << c.name;
}

class HelperButtonStateTest : public HelperViewsTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(HelperButtonStateTest, ShowsTheStateOfItsHelper) {
    const auto& c = GetParam();
    // The unlock and the held items are put in place before the button is made, so the state
    // checked is the one it works out on injection and not a later update.
    if (c.unlocked) unlockManager->Unlock(Hammer.AssetGUID());
    if (c.held > 0) Give(Hammer, c.held);
    auto root = Engine::Scene::TemplateRegistry::Instance().Instantiate(HelpersTemplates::HelperButtonAddress,
                                                                        canvas->GetGameObject());
    auto button = root->GetComponent<HelperButton>();
    button->SetHelperReference(c.known ? Hammer
                                       : ItemReference("4a000000000040000000000000000009", "Unknown"));
    level->Inject(button);
    EXPECT_EQ(root->GetComponent<Core::UI::StateViewContainer>()->State(), c.state);
    std::string shown;
    if (std::string(c.state) == "available") shown = TextOf(root, "Amount");
    if (std::string(c.state) == "purchasable") shown = TextOf(root, "Price");
    if (std::string(c.state) == "locked") {
        // From here to the end of the block this name hides the fixture's container, which the
        // injection above has already used.
        auto level = root->GetComponentInChildren<Core::Localization::LocalizationModule>(true);
        const auto& parameters = level->Parameters();
        // The level is read from the parameter of the localized text and not from the drawn
        // string. No parameter at all gives an empty string, which fails the comparison without
        // reading past the end.
        shown = parameters.empty() ? "" : std::to_string(std::get<std::int64_t>(parameters.front().Get()));
    }
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(root->GetComponentInChildren<Engine::UI::Button>(true)->Interactable(), c.interactable);
}

// The hammer's unlock config says 9 and the label is expected to carry 10, one more than the
// stored level. The two locked rows share a state but differ in whether they can be pressed. The
// last argument turns each row's name into the test's name, so the names must be unique and free
// of spaces.
INSTANTIATE_TEST_SUITE_P(States, HelperButtonStateTest,
                         ::testing::Values(ButtonCase{"Held", true, true, 2, "available", "2", true},
                                           ButtonCase{"NoneHeld", true, true, 0, "purchasable", "50", true},
                                           ButtonCase{"LockedAtLevel9", true, false, 0, "locked", "10",
                                                      false},
                                           ButtonCase{"NoConfig", false, false, 0, "locked", "42", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HelperViewsTest, AButtonAppliesAHeldHelperAndBuysOneThroughTheWindowWhenNoneIsHeld) {
    unlockManager->Unlock(Hammer.AssetGUID());
    auto consumer = std::make_shared<Consumer>(ResultType::Success);
    // The consumer takes the used hammer out of the items itself, as a transaction of -1, and that
    // is what lowers the button's count in this test.
    consumer->onApply = [&] {
        items->Apply(std::make_shared<Transaction>(TransactionType::Game, Pack(Hammer, -1), "level"));
    };
    helpers->RegisterConsumer(consumer);
    auto root = Engine::Scene::TemplateRegistry::Instance().Instantiate(HelpersTemplates::HelperButtonAddress,
                                                                        canvas->GetGameObject());
    auto button = root->GetComponent<HelperButton>();
    button->SetHelperReference(Hammer);
    level->Inject(button);
    Give(Coins, 50);
    ASSERT_EQ(button->CurrentState(), HelperButton::State::Purchasable);

    button->OnClick();
    auto window = Shown<BuyBoosterWindow>();
    ASSERT_TRUE(window);
    window->OnBuyClicked();
    // One tap leads through the purchase to the use, over several frames. The 50 coins bring 3
    // hammers and the consumer takes 1, which leaves the 2 checked below.
    EXPECT_TRUE(loop.StepUntil([&] { return consumer->asked == 1; }, 600)) << "bought, then applied";
    loop.StepFrames(2);
    EXPECT_EQ(Held(Hammer), 2);
    EXPECT_EQ(button->CurrentState(), HelperButton::State::Available);
    EXPECT_EQ(button->Count(), 2);

    // With hammers held the tap goes straight to the consumer: it has been asked again before
    // another frame has run. The count on the button is read a little later and falls from 2 to 1.
    button->OnClick();
    EXPECT_EQ(consumer->asked, 2);
    loop.StepFrames(2);
    EXPECT_EQ(button->Count(), 1);
}

TEST_F(HelperViewsTest, ALockButtonShakesWhenTapped) {
    auto root = Engine::Scene::TemplateRegistry::Instance().Instantiate(HelpersTemplates::LockButtonAddress,
                                                                        canvas->GetGameObject());
    auto animator = root->GetComponent<Engine::Animation::Animator>();
    ASSERT_TRUE(animator);
    Engine::UI::PointerEventData tap;
    root->GetComponent<LockButton>()->OnPointerClick(tap);
    // No frame runs between the tap and this check, so the trigger is still set and has not been
    // used up by a transition.
    EXPECT_TRUE(animator->GetTrigger(Engine::Animation::Animator::StringToHash("Shake")));
}

}  // namespace
