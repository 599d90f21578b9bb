/*
 * Sets up a window test environment in which the win and lose screens can be resolved from a
 * container and run against in-memory services. The constructor connects the item, reward,
 * requirement and analytics services, binds them, registers the screen templates, runs the base
 * fixture's queue and then resolves the screens. Tests act on the fixture's members, for example
 * by giving currency or answering an advert, and read the outcome through the wallet amounts, the
 * logged events and the views found by type or name. Small doubles cover requirements, adverts and
 * progression.
 */
#pragma once

#include "Core/Interface/ActionQueue/Testing/QueueFakes.h"
#include "Core/Interface/Advert/Testing/AdvertFakes.h"
#include "Core/Items/Testing/MemoryItemProvider.h"
#include "Game/Interface/Progression/Testing/ProgressionStub.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/Analytics/QAN.h"
#include "Core/Analytics/Testing/LoggedEvents.h"
#include "Core/Interface/ActionQueue/IActionQueue.h"
#include "Core/Interface/Advert/IAdvertManager.h"
#include "Core/Interface/Advert/IAdvertPlacement.h"
#include "Core/Interface/Localization/ILocalizationManager.h"
#include "Core/Interface/Requirements/IRequirement.h"
#include "Core/Interface/Requirements/IRequirementChecker.h"
#include "Core/Items/AbstractItemProvider.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemConfig.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/Transaction.h"
#include "Core/Requirements/RequirementChecker.h"
#include "Core/Rewards/Reward.h"
#include "Core/Rewards/RewardItem.h"
#include "Core/Rewards/RewardManager.h"
#include "Core/Testing/MemoryProfile.h"
#include "Core/UI/Testing/StubTexts.h"
#include "Core/UI/Testing/WindowTesting.h"
#include "Engine/Tasks/CompletionSource.h"
#include "Game/Advisor/AdvisorController.h"
#include "Game/CoreKernel/FeatureUnlock/FeatureUnlockManager.h"
#include "Game/CoreKernel/FeatureUnlock/FeatureUnlockSettings.h"
#include "Game/CoreKernel/FeatureUnlock/GenericFeatureUnlockConfig.h"
#include "Game/Interface/Progression/IProgressionManager.h"
#include "Game/Quillon/Analytics/QuillonAnalyticsTracker.h"
#include "Game/Quillon/Config/MatchRewardConfig.h"
#include "Game/Quillon/Data/QuillonCoreContextData.h"
#include "Game/Quillon/Manager/QuillonGameContext.h"
#include "Game/Quillon/Tests/LevelFixtures.h"
#include "Game/Quillon/UI/WinLose/LoseScreenTemplates.h"
#include "Game/Quillon/UI/WinLose/WinLoseScreens.h"
#include "Game/Quillon/UI/WinLose/WinScreenTemplates.h"

namespace WinLoseScreensTesting {

using Core::Interface::Items::ItemReference;

// Inline variables, so all sources that include this header share one object for each currency.
inline const ItemReference Coins("c01e5000000040000000000000000001", "Coins");
inline const ItemReference Gems("9e050000000040000000000000000001", "Gems");

// A reward of that many gems and coins (a zero amount gives no entry).
inline std::shared_ptr<Core::Rewards::Reward> RewardOf(int gems, int coins) {
    std::vector<std::shared_ptr<Core::Rewards::RewardItem>> items;
    // Gems come before coins: RewardOf(2, 5) holds 2 gems and then 5 coins, and RewardOf(0, 5)
    // holds the coins alone. The test is for non-zero, so a negative amount would get an entry
    // too.
    for (const auto& [item, amount] : {std::pair{Gems, gems}, std::pair{Coins, coins}})
        if (amount)
            items.push_back(std::make_shared<Core::Rewards::RewardItem>(
                std::make_shared<Core::Items::ConsumablePack>(item, amount)));
    // With both amounts zero this is a reward with an empty list, not a null pointer.
    return std::make_shared<Core::Rewards::Reward>(items);
}

// The English texts of the screens' keys that tests read; any other key reads as itself.
inline std::shared_ptr<WindowTesting::StubTexts> Texts() {
    // A test that checks the wording of a further key has to add it to this table; otherwise it
    // sees the key itself.
    return std::make_shared<WindowTesting::StubTexts>(
        WindowTesting::StubTexts::Table{{"core.winScreen.feature.title", "Next:"},
                                        {"core.winScreen.level", "Level 4"},
                                        {"core.winScreen.title", "Level complete!"},
                                        {"core.winScreen.ads", "Watch ad x2"},
                                        {"core.winScreen.next", "Next"},
                                        {"core.winScreen.home", "Home"},
                                        {"core.loseScreen.level", "Level 6"},
                                        {"core.loseScreen.reason.Undefined", "Level failed"},
                                        {"core.loseScreen.revive", "Continue"},
                                        {"core.loseScreen.ads", "Continue for an ad"},
                                        {"core.loseScreen.restart", "Try again"}});
}

// A rewarded placement whose readiness the test sets and whose watches it answers.

using Placement = Core::Interface::Advert::Testing::ScriptedPlacement;

// The screens' placements; each watch waits for the test's answer.
class Adverts final : public Core::Interface::Advert::Testing::PlacementTable {
public:
    std::shared_ptr<Placement> Add(const std::string& id) {
        auto placement = PlacementTable::Add(id);
        // Set before the placement is handed out, so even its first watch is held.
        placement->holds = true;
        return placement;
    }
};

inline std::shared_ptr<Core::Items::Testing::MemoryItemProvider> Wallet() {
    // One provider serves both currencies, so a single Register call on the item manager covers
    // them.
    auto provider = std::make_shared<Core::Items::Testing::MemoryItemProvider>(
        "Wallet", std::vector<ItemReference>{Coins, Gems});
    return provider;
}

using NoQueue = Core::Interface::ActionQueue::Testing::NoQueue;

// A requirement that holds as the test says.
class Switch final : public Core::Interface::Requirements::IRequirement {
public:
    explicit Switch(bool on) : holds(on) {}
    // Public and changeable, so a test can flip it after the requirement has been handed over.
    // Check reads it on each call, so the new value counts from the next check on.
    bool holds;
};
// Check is the one method with a real answer. Both Eval methods return an empty any, so code that
// casts their result to a number would fail.
class SwitchChecker final : public Core::Interface::Requirements::IRequirementChecker {
public:
    std::any EvalCurrent(const Core::Interface::Requirements::IRequirement&) override { return {}; }
    std::any EvalTarget(const Core::Interface::Requirements::IRequirement&) override { return {}; }
    bool Check(const Core::Interface::Requirements::IRequirement& requirement) override {
        // The cast is not checked at run time. It holds because the fixture installs this checker
        // for Switch, and it must not be installed for another requirement type.
        return static_cast<const Switch&>(requirement).holds;
    }
};

struct Progression final : Game::Interface::Progression::Testing::ProgressionStub {
    Progression() {
        // These fields belong to the base class, so they are assigned in the body; a member
        // initializer list could not name them.
        Group = "base";
        GroupLevel = 2;
    }
};

// The window fixture with every service the win and lose screens take: rewards over a wallet of
// coins and gems, a rewarded placement per screen, the level's analytics, the features
// (boosters at level 5, bombs at 10) and the pointers.
class ScreensFixture : public WindowTesting::WindowFixture {
public:
    // The services below are created by their own initializers before the body runs, so the body
    // only connects them. The screens and both placements stay null until its last lines.
    explicit ScreensFixture(std::shared_ptr<Game::Quillon::LevelData> levelData =
                                Game::Quillon::Testing::RectangleLevel(0, 0, 1, 1))
        : level(std::move(levelData)) {
        using Game::CoreKernel::FeatureUnlock::GenericFeatureUnlockConfig;
        itemConfig->Soft = Coins;
        itemConfig->Hard = Gems;
        // The item manager gets its dispatcher and its wallet before the reward manager is given
        // it and initialized.
        items->SetDispatcher(dispatcher);
        items->Register(wallet);
        // Set hands over the services and has to come before Initialize. The queue passed here is
        // the NoQueue fake, not the queue of the base fixture that is executed further down.
        rewards->Set(profile, items, std::make_shared<NoQueue>(), windows);
        rewards->Initialize();
        checker->Install<Switch>(switchChecker);
        // Watching starts before anything is resolved, so events sent while the services are being
        // built are logged as well. A test that expects an exact list has to allow for them.
        logged.Watch(qan);

        // Where a binding takes a fixture member, the screens and the test work on the same
        // object, so a change to matchConfig or progression in a test reaches the screens too.
        auto& c = *container;
        c.Bind<Core::Interface::Localization::ILocalizationManager>().FromInstance(Texts());
        c.Bind<Core::Interface::Advert::IAdvertManager>().FromInstance(adverts);
        c.Bind<Core::Rewards::RewardManager>().FromInstance(rewards);
        c.Bind<Core::Items::ItemManager>().FromInstance(items);
        c.Bind<Core::Items::ItemConfig>().FromInstance(itemConfig);
        c.Bind<Core::Requirements::RequirementChecker>().FromInstance(checker);
        c.Bind<Game::Quillon::MatchRewardConfig>().FromInstance(matchConfig);
        c.Bind<Core::Interface::Profile::IProfileManager>().FromInstance(profile);
        c.Bind<Game::Interface::Progression::IProgressionManager>().FromInstance(progression);
        c.Bind<Game::CoreKernel::FeatureUnlock::FeatureUnlockSettings>().FromInstance(
            std::make_shared<Game::CoreKernel::FeatureUnlock::FeatureUnlockSettings>(
                Game::CoreKernel::FeatureUnlock::FeatureUnlockSettings::Configs{
                    std::make_shared<GenericFeatureUnlockConfig>("boosters", 5),
                    std::make_shared<GenericFeatureUnlockConfig>("bombs", 10)}));
        c.Bind<Game::CoreKernel::FeatureUnlock::FeatureUnlockManager>().AsSingle();
        c.Bind<Core::Analytics::QAN>().FromInstance(qan);
        c.Bind<Game::Interface::Quillon::CoreStateContext>().FromInstance(level.state);
        c.Bind<Game::Quillon::QuillonGameContext>().FromInstance(level.context);
        c.Bind<Game::Quillon::QuillonAnalyticsTracker>().AsSingle();
        c.Bind<Game::Advisor::AdvisorController>().AsSingle();
        // The interface and the concrete class share one binding, so resolving either gives the
        // same screens object.
        c.Bind<Game::Quillon::IWinLoseScreens, Game::Quillon::WinLoseScreens>()
            .To<Game::Quillon::WinLoseScreens>()
            .AsSingle();
        // The templates are in place before the queue runs and the screens are resolved, so no
        // screen can be asked for ahead of its template.
        Game::Quillon::WinScreenTemplates::Register();
        Game::Quillon::LoseScreenTemplates::Register();
        queue->Prepare();
        queue->Execute();
        // Resolving comes after all the bindings because the screens draw on the services bound
        // above. A service they need in addition has to be bound before this line.
        screens = c.Resolve<Game::Quillon::IWinLoseScreens>();
        // The container holds this same adverts table, so placements added now can be found
        // through it although the screens already exist.
        rewardPlacement = adverts->Add("rewarded_level_reward");
        revivePlacement = adverts->Add("rewarded_level_revive");
    }
    // Undoes Initialize. A destructor's body runs before the members are destroyed, so the
    // profile, items and windows given to the reward manager are still there.
    ~ScreensFixture() { rewards->Dispose(); }

    int Held(const ItemReference& item) const {
        // Asks the item manager rather than the wallet, so it sees what the screens see. The
        // result is used without a null check, so pass an item the wallet serves: Coins or Gems.
        return items->Get<Core::Items::ConsumablePack>(item)->Amount();
    }
    void Give(const ItemReference& item, int amount) {
        // Goes through a transaction instead of writing to the wallet, so the item manager takes
        // part in the change as it does for any other grant.
        items->Apply(std::make_shared<Core::Items::Transaction>(
            Core::Interface::Items::TransactionType::Free,
            std::make_shared<Core::Items::ConsumablePack>(item, amount), "test"));
    }
    std::vector<std::string> AnalyticsNames() const {
        std::vector<std::string> names;
        // Keeps the order of the log and its repeats, so a test can check both the sequence and
        // how often an event was sent.
        for (const auto& event : logged.Events()) names.push_back(event.name);
        return names;
    }
    // The first view of that kind with that object name.
    template <class V>
    std::shared_ptr<V> Named(const std::string& name) const {
        for (auto& view : Views<V>())
            if (view->GetGameObject()->Name() == name) return view;
        // No view with that name gives null, so a test should assert the result before using it.
        return nullptr;
    }
    template <class V>
    std::shared_ptr<V> View() const {
        // Looks at neither the name nor the state of the view, so with several of one kind Named
        // is the more exact choice.
        auto all = Views<V>();
        return all.empty() ? nullptr : all.front();
    }
    // Steps until the view of that kind has shown (or the bound runs out).
    template <class V>
    std::shared_ptr<V> Shown(int frames = 600) {
        loop.StepUntil(
            [&] {
                // The view is looked up again on each step because it may not exist yet when the
                // wait begins. Being active is not enough: IsShowing must have turned false, so a
                // view that is still coming in does not count.
                auto view = View<V>();
                return view && view->GetGameObject()->ActiveInHierarchy() && !view->IsShowing();
            },
            frames);
        // Also reached when the frames run out, and then it returns the view in whatever state it
        // is, or null. A non-null result alone does not prove that the view has finished showing.
        return View<V>();
    }

    Game::Quillon::Testing::LevelScene level;
    // Held by shared_ptr because the container also keeps the instances bound to it, and it comes
    // from the base class, which is destroyed after these members.
    std::shared_ptr<Core::Testing::MemoryProfile> profile = std::make_shared<Core::Testing::MemoryProfile>();
    std::shared_ptr<Core::Items::Testing::MemoryItemProvider> wallet = Wallet();
    std::shared_ptr<Core::Items::ItemManager> items = std::make_shared<Core::Items::ItemManager>();
    std::shared_ptr<Core::Items::ItemConfig> itemConfig = std::make_shared<Core::Items::ItemConfig>();
    std::shared_ptr<Core::Rewards::RewardManager> rewards = std::make_shared<Core::Rewards::RewardManager>();
    std::shared_ptr<Core::Requirements::RequirementChecker> checker =
        std::make_shared<Core::Requirements::RequirementChecker>();
    // The registry does not own its checkers.
    std::shared_ptr<SwitchChecker> switchChecker = std::make_shared<SwitchChecker>();
    std::shared_ptr<Game::Quillon::MatchRewardConfig> matchConfig =
        std::make_shared<Game::Quillon::MatchRewardConfig>();
    std::shared_ptr<Adverts> adverts = std::make_shared<Adverts>();
    std::shared_ptr<Progression> progression = std::make_shared<Progression>();
    Core::Analytics::Testing::LoggedEvents logged;
    std::shared_ptr<Core::Analytics::QAN> qan = std::make_shared<Core::Analytics::QAN>();
    std::shared_ptr<Game::Quillon::IWinLoseScreens> screens;
    std::shared_ptr<Placement> rewardPlacement;
    std::shared_ptr<Placement> revivePlacement;
};

}  // namespace WinLoseScreensTesting
