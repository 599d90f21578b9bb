/*
 * Plays the reward screen in a window fixture, from storing a reward to the closed window, and
 * checks what is shown, when input counts and when the balance changes. Tests step the loop until
 * the view or the screen model reports a stage, then act through Take or the back key. The views,
 * the item manager and the static anchor registry are read side by side, because a page has to
 * release its anchors as well as pay out. The closing tests cover an animated icon module injected
 * into the screen and the tooltip content, which runs without a screen.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <utility>

#include <memory>
#include <string>
#include <vector>

#include "Core/Events/EventDispatcher.h"
#include "Core/Interface/ActionQueue/IActionQueue.h"
#include "Core/Interface/ActionQueue/Testing/QueueFakes.h"
#include "Core/Interface/Audio/Testing/SoundRecorder.h"
#include "Core/Items/AbstractItemProvider.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/Testing/MemoryItemProvider.h"
#include "Core/Items/UI/ItemsUITemplates.h"
#include "Core/Items/UI/PackListView.h"
#include "Core/Items/UI/PackView.h"
#include "Core/Items/UnlimitedPack.h"
#include "Core/Localization/LocalizationModule.h"
#include "Core/Rewards/RewardEntryView.h"
#include "Core/Rewards/RewardIconView.h"
#include "Core/Rewards/RewardManager.h"
#include "Core/Rewards/RewardProfile.h"
#include "Core/Rewards/RewardScreen.h"
#include "Core/Rewards/RewardTemplates.h"
#include "Core/Rewards/RewardTooltipContent.h"
#include "Core/Testing/MemoryProfile.h"
#include "Core/UI/Injection/UIModuleInjection.h"
#include "Core/UI/Injection/UIModuleRoot.h"
#include "Core/UI/Layout/AnchorManager.h"
#include "Core/UI/Layout/DynamicLayout.h"
#include "Core/UI/Testing/WindowTesting.h"
#include "Core/UI/Windows/WindowManager.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Text.h"

namespace {

using Core::Interface::Items::ItemReference;
using Core::Interface::Items::TransactionType;
using Core::Items::ConsumablePack;
using Core::Rewards::RewardScreen;
using Core::Rewards::RewardScreenModel;

// The first argument is the part that shows up in anchor names, as in "pack_coins-guid".
const ItemReference Coins("coins-guid", "coins");

std::shared_ptr<Core::Items::Testing::MemoryItemProvider> CoinsProvider() {
    auto provider = std::make_shared<Core::Items::Testing::MemoryItemProvider>(
        "CoinsProvider", std::vector<ItemReference>{Coins});
    // Coins is listed as unlimited too, because one test grants it as an UnlimitedPack next to a
    // ConsumablePack.
    provider->unlimited = {Coins};
    return provider;
}

using NoQueue = Core::Interface::ActionQueue::Testing::NoQueue;

// Setup is undone in the destructor body, which runs while the members and the window fixture base
// still exist.
class RewardScreenTest : public WindowTesting::WindowFixture, public ::testing::Test {
protected:
    RewardScreenTest() {
        Core::Rewards::RewardTemplates::Register();
        items->SetDispatcher(std::make_shared<Core::Events::EventDispatcher>());
        items->Register(provider);
        // Passing the window manager makes screens open as windows; no presenter is set in this
        // fixture.
        rewards->Set(profile, items, std::make_shared<NoQueue>(), windows);
        rewards->Initialize();
        // The state has been entered: queued windows may show.
        queue->Prepare();
        queue->Execute();
    }
    ~RewardScreenTest() override {
        rewards->Dispose();
        // Anchors are static and would outlive the test, so a leftover "pack_coins-guid" could
        // spoil the next test's anchor checks.
        Core::UI::AnchorManager::ClearAll();
    }

    // Puts all packs into one ungrouped reward, so they share a page. Tests that need more pages
    // set a group or combine rewards from several models.
    std::shared_ptr<Core::Rewards::RewardModel> Model(std::vector<Core::Interface::Items::PackPtr> packs) {
        Core::Rewards::Reward::Entries_t entries;
        for (auto& pack : packs)
            entries.push_back(std::make_shared<Core::Rewards::RewardEntry>(
                std::make_shared<Core::Rewards::RewardItem>(std::move(pack)), nullptr));
        return std::make_shared<Core::Rewards::RewardModel>(
            TransactionType::Game, "payload", std::make_shared<Core::Rewards::Reward>(std::move(entries)),
            "win");
    }
    // Returns null until a view exists, so polling code has to check it. With several views it
    // returns the first, whichever model that one shows.
    std::shared_ptr<RewardScreen> Screen() {
        auto views = Views<RewardScreen>();
        return views.empty() ? nullptr : views.front();
    }
    // Usable as a wait condition from the first frame, since a view that doesn't exist yet counts
    // as not shown.
    bool ShownPage() {
        auto screen = Screen();
        return screen && screen->Shown();
    }
    // Counts the consumable amount only: a granted UnlimitedPack doesn't change it.
    int Held() const { return items->Get<ConsumablePack>(Coins)->Amount(); }

    std::shared_ptr<Core::Testing::MemoryProfile> profile = std::make_shared<Core::Testing::MemoryProfile>();
    std::shared_ptr<Core::Items::Testing::MemoryItemProvider> provider = CoinsProvider();
    std::shared_ptr<Core::Items::ItemManager> items = std::make_shared<Core::Items::ItemManager>();
    std::shared_ptr<Core::Rewards::RewardManager> rewards = std::make_shared<Core::Rewards::RewardManager>();
};

// Two packs of one kind and item, 50 and 70, appear as a single entry labelled 120, and the
// balance stays at 0 until the page is taken.
TEST_F(RewardScreenTest, ShowsTheMergedPageAndGrantsWhenTaken) {
    auto sounds = std::make_shared<Core::Interface::Audio::Testing::SoundRecorder>();
    // Bound before the screen is shown, so that the recorder is in place when the chime plays.
    container->Bind<Core::Interface::Audio::IAudioManager>().FromInstance(sounds);
    const auto model =
        Model({std::make_shared<ConsumablePack>(Coins, 50), std::make_shared<ConsumablePack>(Coins, 70)});
    auto screen = std::make_shared<RewardScreenModel>(model->Rewards());
    screen->Header = "rewardScreen.header";
    rewards->StoreAndApply(model, screen);
    // The 300 is a ceiling, not a delay: stepping stops as soon as the page is shown, and the
    // assertion fails if that doesn't happen in time.
    ASSERT_TRUE(loop.StepUntil([&] { return ShownPage(); }, 300));

    auto view = Screen();
    EXPECT_EQ(view->Anchors(), (std::vector<std::string>{"pack_coins-guid"}));
    const auto entries = view->Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0]->Label()->GetText(), "120");
    EXPECT_FALSE(view->Views().notice->GetGameObject()->ActiveSelf()) << "an empty notice hides its line";
    EXPECT_EQ(Held(), 0);
    EXPECT_EQ(sounds->played, (std::vector<std::string>{"b7a10000000040000000000000000102"})) << "the chime";

    view->Take();
    view->Take();  // a second tap on the taken page does nothing
    ASSERT_TRUE(loop.StepUntil([&] { return screen->HideCompletion().IsCompleted(); }, 300));
    // 120 rather than 240 confirms that the second tap didn't grant again.
    EXPECT_EQ(Held(), 120);
    EXPECT_TRUE(rewards->Profile()->Records().empty());
    EXPECT_FALSE(Core::UI::AnchorManager::Contains("pack_coins-guid"));
}

// With AutoOpen off, the window appears and then waits: the first Take opens the page and a
// further input is needed to take it.
TEST_F(RewardScreenTest, WithoutAutoOpenTheFirstTapOpensAndTheBackKeyTakes) {
    const auto model = Model({std::make_shared<ConsumablePack>(Coins, 5),
                              std::make_shared<Core::Items::UnlimitedPack>(Coins, 60)});
    auto screen = std::make_shared<RewardScreenModel>(model->Rewards());
    screen->AutoOpen = false;
    rewards->StoreAndApply(model, screen);
    ASSERT_TRUE(loop.StepUntil([&] { return screen->ShowCompletion().IsCompleted(); }, 300));
    // Gives the screen a few frames in which it could wrongly open by itself before Ready is
    // checked.
    loop.StepFrames(3);
    auto view = Screen();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->Ready());
    view->Take();
    ASSERT_TRUE(loop.StepUntil([&] { return view->Shown(); }, 120));
    // Two kinds of one item stay two entries under two anchors.
    EXPECT_EQ(view->Anchors(), (std::vector<std::string>{"pack_coins-guid", "pack_coins-guid_2"}));
    // On a shown page the back key counts as taking it, so the reward is granted and not
    // dismissed.
    PressBack();
    ASSERT_TRUE(loop.StepUntil([&] { return screen->HideCompletion().IsCompleted(); }, 300));
    // Just the ConsumablePack of 5 counts here; the 60 of the UnlimitedPack is not added to the
    // amount.
    EXPECT_EQ(Held(), 5);
}

// No input is given at all. The page of group "a" and the ungrouped page are taken in turn, and
// one grant pays both: 5 + 7 = 12.
TEST_F(RewardScreenTest, AutoTakePagesThroughAndCloses) {
    auto first = Model({std::make_shared<ConsumablePack>(Coins, 5)});
    first->Rewards()[0]->EnsureSettings().Group = "a";
    auto second = Model({std::make_shared<ConsumablePack>(Coins, 7)});
    // The two helper models only supply their rewards. A single model has to hold both, so that
    // one screen pages through them and one grant covers them.
    const auto model = std::make_shared<Core::Rewards::RewardModel>(
        std::vector<std::shared_ptr<Core::Rewards::Reward>>{first->Rewards()[0], second->Rewards()[0]},
        "win");
    auto screen = std::make_shared<RewardScreenModel>(model->Rewards());
    screen->AutoTake = true;
    ASSERT_EQ(screen->Pages().size(), 2u);
    rewards->StoreAndApply(model, screen);
    // The limit is higher than in the tests with one page because two pages have to play out.
    ASSERT_TRUE(loop.StepUntil([&] { return screen->HideCompletion().IsCompleted(); }, 600));
    EXPECT_EQ(Held(), 12);
}

TEST_F(RewardScreenTest, TapsWhileThePageFliesInAreIgnoredAndTheEntryLandsInItsRow) {
    const auto model = Model({std::make_shared<ConsumablePack>(Coins, 5)});
    auto screen = std::make_shared<RewardScreenModel>(model->Rewards());
    rewards->StoreAndApply(model, screen);
    // Waits for the short span in which the entries already exist but the page isn't Shown yet.
    // Waiting for Shown would miss the flight this test is about.
    ASSERT_TRUE(loop.StepUntil(
        [&] {
            auto view = Screen();
            return view && view->Ready() && !view->Entries().empty();
        },
        300));
    loop.StepFrames(3);
    auto view = Screen();
    ASSERT_FALSE(view->Shown()) << "still flying";
    EXPECT_GT(Blockers(), 0) << "input is blocked while the page moves";
    // A tap during the flight is dropped, not remembered: once the page lands, Taken is still
    // false and a new Take is needed.
    view->Take();
    ASSERT_TRUE(loop.StepUntil([&] { return view->Shown(); }, 120));
    EXPECT_FALSE(view->Taken()) << "the tap during the flight took nothing";
    EXPECT_EQ(Blockers(), 0);

    const auto entries = view->Entries();
    ASSERT_EQ(entries.size(), 1u);
    std::shared_ptr<Engine::Scene::Transform> slot;
    // The slot is found by its object name, so renaming "ElementRoot" in the row template breaks
    // this search. The last match wins, which is enough for a page with one entry.
    for (auto& transform :
         view->Views().rows->GetGameObject()->GetComponentsInChildren<Engine::Scene::Transform>())
        if (transform->GetGameObject()->Name() == "ElementRoot") slot = transform;
    ASSERT_NE(slot, nullptr) << "the entry has a slot in the default rows";
    const auto landed = entries[0]->GetTransform()->Position();
    // The position may differ by half a unit, while the scale below must end at exactly 1.
    EXPECT_NEAR(landed.x, slot->Position().x, 0.5f);
    EXPECT_NEAR(landed.y, slot->Position().y, 0.5f);
    EXPECT_EQ(entries[0]->GetTransform()->LocalScale().x, 1.f);
    EXPECT_EQ(view->Anchors(), (std::vector<std::string>{"pack_coins-guid"}));

    view->Take();
    ASSERT_TRUE(loop.StepUntil([&] { return screen->HideCompletion().IsCompleted(); }, 300));
    EXPECT_EQ(Held(), 5);
    EXPECT_FALSE(Core::UI::AnchorManager::Contains("pack_coins-guid")) << "the page let its anchor go";
}

// The pooled screen is shown again for a feature's screen with no page: it plays with no
// entries (none of the last grant's) and the first take closes it.
TEST_F(RewardScreenTest, AScreenWithoutPagesShowsNoEntriesAndClosesOnTheFirstTake) {
    // Runs one ordinary screen to its end first, so that a used view with a past entry exists
    // before the empty screen is shown.
    const auto first = Model({std::make_shared<ConsumablePack>(Coins, 5)});
    auto firstScreen = std::make_shared<RewardScreenModel>(first->Rewards());
    firstScreen->AutoTake = true;
    rewards->StoreAndApply(first, firstScreen);
    ASSERT_TRUE(loop.StepUntil([&] { return firstScreen->HideCompletion().IsCompleted(); }, 300));

    auto hidden = Model({std::make_shared<ConsumablePack>(Coins, 5)});
    auto view = std::make_shared<Core::Interface::Rewards::RewardView>();
    view->Hidden = true;
    hidden->Rewards()[0]->Entries()[0]->SetView(view);
    auto screen = std::make_shared<RewardScreenModel>(hidden->Rewards());
    ASSERT_FALSE(screen->HasVisibleReward());
    // Shown directly through the window manager, because RewardManager skips a screen that has
    // nothing visible and grants at once.
    windows->Show(screen);
    std::shared_ptr<RewardScreen> shown;
    ASSERT_TRUE(loop.StepUntil(
        [&] {
            // Views are matched by model as well as by Shown, so a view that still belongs to the
            // first screen isn't mistaken for this one.
            for (auto& each : Views<RewardScreen>())
                if (each->Model() == screen && each->Shown()) shown = each;
            return shown != nullptr;
        },
        300));
    EXPECT_TRUE(shown->Entries().empty());
    EXPECT_TRUE(shown->Anchors().empty());
    shown->Take();
    EXPECT_TRUE(loop.StepUntil([&] { return screen->HideCompletion().IsCompleted(); }, 300));
}

// A chest on the screen: it shows with the screen, opens before the first page and then hides.
std::shared_ptr<Engine::Scene::GameObject> BuildChest() {
    using namespace Engine::Animation;
    // Builds a controller with an empty Idle state and three clips, Show, Open and Hide. Each
    // state shares its name with the trigger that leads to it, so setting the trigger "Open" plays
    // the state "Open".
    auto controller = std::make_shared<AnimatorController>();
    AnimatorLayer layer;
    layer.states.push_back({"Idle", std::nullopt, 1.f, {}});
    for (const auto& [name, length] :
         std::vector<std::pair<std::string, float>>{{"Show", 0.2f}, {"Open", 0.4f}, {"Hide", 0.1f}}) {
        controller->parameters.push_back({name, AnimatorParameterType::Trigger, 0.f});
        layer.states.push_back({name, AnimationClip{name, length, false, {}}, 1.f, {}});
        AnimatorTransition to;
        to.to = name;
        to.conditions.push_back({name, AnimatorCondition::Mode::If, 0.f});
        layer.transitions.push_back(to);
    }
    controller->layers.push_back(layer);
    auto root = Engine::Scene::GameObject::CreateUI("Chest");
    auto icon = root->AddComponent<Core::Rewards::RewardIconView>();
    icon->SetAnimator(root->AddComponent<Animator>(controller));
    // Must equal the key under which the test registers this builder and which it passes to the
    // injection.
    icon->SetAssetKey("Test/Chest");
    return root;
}

// Samples the chest's animator on every step and writes down the states it passes through, which
// proves the order Show, Open, Hide and that the page waits for it.
TEST_F(RewardScreenTest, AnIconModuleShowsWithTheScreenAndOpensBeforeTheFirstPage) {
    // The registry is a shared singleton, so the template is removed again at the end of the test.
    Engine::Scene::TemplateRegistry::Instance().Register("Test/Chest", &BuildChest);
    const auto model = Model({std::make_shared<ConsumablePack>(Coins, 5)});
    auto screen = std::make_shared<RewardScreenModel>(
        model->Rewards(), RewardScreenModel::Injections{std::make_shared<Core::UI::UIModuleInjection>(
                              "Test/Chest", "Icons", "chest", 0)});
    rewards->StoreAndApply(model, screen);
    std::vector<std::string> states;
    std::shared_ptr<Engine::Animation::Animator> animator;
    ASSERT_TRUE(loop.StepUntil(
        [&] {
            // The icon view appears some steps after the request, so the lookup repeats until it
            // succeeds; the animator is then kept.
            if (!animator)
                for (auto& icon : Views<Core::Rewards::RewardIconView>())
                    animator = icon->GetGameObject()->GetComponent<Engine::Animation::Animator>();
            if (animator) {
                const auto state = animator->GetCurrentAnimatorStateInfo(0).name;
                // Records changes, not samples: a state seen on many steps in a row is added once,
                // and Idle and unnamed states are skipped.
                if (state != "Idle" && !state.empty() && (states.empty() || states.back() != state))
                    states.push_back(state);
            }
            auto view = Screen();
            // If entries appear while the last recorded state isn't Hide, this text lands in the
            // list. A run of Show and then a page gives a list that can't equal the expected three
            // states, so the failure explains itself.
            if (view && !view->Entries().empty() && states.size() > 0 && states.back() != "Hide")
                states.push_back("page before the chest opened");
            return view && view->Shown();
        },
        300));
    EXPECT_EQ(states, (std::vector<std::string>{"Show", "Open", "Hide"}));
    Engine::Scene::TemplateRegistry::Instance().Unregister("Test/Chest");
}

TEST_F(RewardScreenTest, TheTooltipContentListsTheRewardsPacksInEntryOrder) {
    // The pack view templates have to be registered before the content is initialized, since it
    // fills its list with PackView instances.
    Core::Items::UI::ItemsUITemplates::Register();
    auto root = Engine::Scene::TemplateRegistry::Instance().Instantiate(
        Core::Rewards::RewardTooltipContentInjection::DefaultKey, canvas->GetGameObject());
    // The content is created straight from the registry, so its components are injected here by
    // hand. Inactive ones are included, and transforms are skipped.
    for (auto& component : root->GetComponentsInChildren<Engine::Scene::Component>(true))
        if (!dynamic_cast<Engine::Scene::Transform*>(component.get())) container->Inject(component);
    auto content = root->GetComponent<Core::Rewards::RewardTooltipContent>();
    ASSERT_NE(content, nullptr);
    const auto model = Model({std::make_shared<ConsumablePack>(Coins, 5),
                              std::make_shared<Core::Items::UnlimitedPack>(Coins, 60)});
    auto injection = std::make_shared<Core::Rewards::RewardTooltipContentInjection>(
        model->Rewards()[0], std::nullopt, std::numeric_limits<int>::max());
    EXPECT_EQ(injection->RootID(), "root");
    EXPECT_EQ(injection->InstanceID(), "reward");
    auto initialized = content->Initialize(injection);
    // Initialize is asynchronous, so the list is read only after its task has completed.
    ASSERT_TRUE(loop.StepUntil([&] { return initialized.IsCompleted(); }, 60));
    const auto shown = content->Rewards()->ActiveInstances<Core::Items::UI::PackView>();
    ASSERT_EQ(shown.size(), 2u);
    // Both packs are of Coins, so the kind is what tells them apart. Consumable before unlimited
    // repeats the order in which the reward was built.
    EXPECT_EQ(Core::Items::UI::PackView::KindName(*shown[0]->Model()), "ConsumablePack");
    EXPECT_EQ(Core::Items::UI::PackView::KindName(*shown[1]->Model()), "UnlimitedPack");
}

}  // namespace
