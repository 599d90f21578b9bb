/*
 * Runs the developer cheats inside the composed game, pressing their controls by label and
 * checking what changes in the game. The helpers search a provider's cheat lists, Control for a
 * control by type and Press for a button by its text, while Signals and Infos record events once
 * the container has injected them. The tests cover which providers are bound, a failed upload, the
 * shifted clock and an assembled reward. The clock's offset is static, so the clock test sets it
 * to 0 before it begins and again at its end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Apps/Game/Composition/Tests/ComposedGame.h"
#include "Core/Admin/Button.h"
#include "Core/Admin/CheatEvent.h"
#include "Core/Admin/Dropdown.h"
#include "Core/Admin/Group.h"
#include "Core/Admin/ICheatProvider.h"
#include "Core/Admin/Increment.h"
#include "Core/Admin/Text.h"
#include "Core/Admin/Upload/ChatFileUploader.h"
#include "Core/Admin/Upload/LogUploadCheatProvider.h"
#include "Core/Common/Device/Constants.h"
#include "Core/Common/Time/TimeMachine.h"
#include "Core/Events/SignalEvent.h"
#include "Core/Events/TimeSignalEvent.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/UnlimitedPack.h"
#include "Core/Quorrel/RequestService.h"
#include "Core/Rewards/Reward.h"
#include "Core/Rewards/RewardEntry.h"
#include "Core/Rewards/RewardManager.h"
#include "Core/Rewards/RewardProfile.h"
#include "Core/Rewards/RewardRecord.h"
#include "Core/Rewards/RewardScreen.h"
#include "Core/Rewards/RewardScreenModel.h"
#include "Engine/Net/Testing/LoopbackServer.h"
#include "Engine/Runtime/Time.h"
#include "Game/Admin/EnvironmentCheatProvider.h"
#include "Game/Admin/GameCheatProvider.h"
#include "Game/Admin/RewardCheatProvider.h"
#include "Game/Admin/TimeCheatProvider.h"
#include "Game/Interface/GameFlow/IGameStateGateway.h"
#include "Game/Marketing/MarketingManager.h"

namespace {

using Apps::Game::Composition::Testing::ComposedGame;
using Core::Admin::CheatAction;
using Core::Admin::CheatItem;

// Every control of the items, groups opened, in order.
void Flatten(const std::vector<std::shared_ptr<CheatItem>>& items,
             std::vector<std::shared_ptr<CheatItem>>& out) {
    // A group is added itself and then followed by its contents, at any depth: A, G(B, C), D
    // becomes A, G, B, C, D.
    for (const auto& item : items) {
        out.push_back(item);
        if (auto group = std::dynamic_pointer_cast<Core::Admin::Group>(item)) Flatten(group->Cheats(), out);
    }
}

// Returns the first control of type T, in list order, that passes the match, or null when there is
// none. T is named at the call, which lets a generic lambda be passed as the match.
template <class T>
std::shared_ptr<T> Control(
    const std::vector<Core::Admin::CheatList>& lists,
    const std::function<bool(const T&)>& match = [](const T&) { return true; }) {
    for (const auto& list : lists) {
        std::vector<std::shared_ptr<CheatItem>> all;
        Flatten(list.Cheats(), all);
        for (const auto& item : all)
            if (auto typed = std::dynamic_pointer_cast<T>(item); typed && match(*typed)) return typed;
    }
    return nullptr;
}

// Presses the first button whose label is exactly the given text. A missing button records a
// failure and returns None, so the test goes on; a None from here is therefore no proof by itself
// that a button ran.
CheatAction Press(const std::vector<Core::Admin::CheatList>& lists, const std::string& label) {
    auto button = Control<Core::Admin::Button>(lists, [&](const auto& b) { return b.Label() == label; });
    EXPECT_NE(button, nullptr) << label;
    return button ? button->Execute({}) : CheatAction::None;
}

// Counts the clock's announcements. It has to be injected before the presses that are to be
// counted.
struct Signals : Core::Events::HandlesEvents<Signals> {
    static void DeclareHandlers(Core::Events::HandlerTable<Signals>& t) {
        t.On(Core::Events::TimeSignalEvent::TIMELAPSE, &Signals::On);
    }
    void On(Core::Events::SignalEvent&) { ++count; }
    int count = 0;
};

// Keeps the texts sent to the admin panel's info, in the order of arrival, so a test can wait for
// the first one.
struct Infos : Core::Events::HandlesEvents<Infos> {
    static void DeclareHandlers(Core::Events::HandlerTable<Infos>& t) {
        t.On(Core::Admin::CheatEvent::SHOW_INFO, &Infos::On);
    }
    void On(const Core::Admin::CheatEvent& event) { shown.push_back(event.Info()); }
    std::vector<std::string> shown;
};

// Brings a new game to the home state. The game first comes up in CoreState, and EnterMeta is
// called only after that transition has ended; the second wait then covers the way home. A failed
// ASSERT leaves this helper but not the calling test.
void StartHome(ComposedGame& composed) {
    auto& loop = composed.loop;
    ASSERT_TRUE(loop.StepUntil([&] {
        return composed.game->Started() && composed.game->StateName() == "CoreState" &&
               !composed.game->InTransition();
    }));
    composed.Get<::Game::Interface::GameFlow::IGameStateGateway>()->EnterMeta();
    ASSERT_TRUE(loop.StepUntil(
        [&] { return composed.game->StateName() == "MetaState" && !composed.game->InTransition(); }));
}

}  // namespace

// An admin build binds the game's four providers in the application container, in the order
// of their priorities with the other cheats; a player's build binds none of them.
TEST(DeveloperCheatsTest, TheAdminBlockBindsTheGamesProviders) {
    ComposedGame composed("developer-cheats-bound");
    ASSERT_TRUE(composed.loop.StepUntil([&] { return composed.game->Started(); }));
    auto providers = composed.game->Project()->ResolveAll<Core::Admin::ICheatProvider>();
    // The argument is a null pointer that carries only a type: it is never dereferenced, and T is
    // read from its declaration.
    auto has = [&](auto* tag) {
        using T = std::remove_pointer_t<decltype(tag)>;
        return std::any_of(providers.begin(), providers.end(),
                           [](const auto& p) { return std::dynamic_pointer_cast<T>(p) != nullptr; });
    };
    const bool admin = Core::Common::Constants::Admin();
    // Comparing with the build flag checks both cases in one line: bound in an admin build, absent
    // in a player's build.
    EXPECT_EQ(has(static_cast<::Game::GameCheatProvider*>(nullptr)), admin);
    EXPECT_EQ(has(static_cast<::Game::Admin::EnvironmentCheatProvider*>(nullptr)), admin);
    EXPECT_EQ(has(static_cast<::Game::Admin::RewardCheatProvider*>(nullptr)), admin);
    EXPECT_EQ(has(static_cast<::Game::Admin::TimeCheatProvider*>(nullptr)), admin);
    EXPECT_EQ(has(static_cast<Core::Admin::Upload::LogUploadCheatProvider*>(nullptr)), admin);
    EXPECT_EQ(has(static_cast<::Game::Marketing::MarketingManager*>(nullptr)), admin);
    if (!admin) return;
    // The providers' own priorities, highest first as the panel orders them.
    std::vector<int> priorities;
    // Other cheat providers may be bound as well, so only the six checked above are collected; a
    // further provider doesn't change the expected list.
    for (const auto& provider : providers)
        if (std::dynamic_pointer_cast<::Game::GameCheatProvider>(provider) ||
            std::dynamic_pointer_cast<::Game::Admin::EnvironmentCheatProvider>(provider) ||
            std::dynamic_pointer_cast<::Game::Admin::RewardCheatProvider>(provider) ||
            std::dynamic_pointer_cast<::Game::Admin::TimeCheatProvider>(provider) ||
            std::dynamic_pointer_cast<Core::Admin::Upload::LogUploadCheatProvider>(provider) ||
            std::dynamic_pointer_cast<::Game::Marketing::MarketingManager>(provider))
            priorities.push_back(provider->Priority());
    // Sorting through reverse iterators puts the largest first: 0, -8, 4000 becomes 4000, 0, -8.
    std::sort(priorities.rbegin(), priorities.rend());
    // 2147483647 is the largest int and is held by two providers, so the list doesn't say which of
    // them comes first. The reward cheats hold 4000 and the time cheats -8, as their own tests
    // check.
    EXPECT_EQ(priorities, (std::vector<int>{2147483647, 2147483647, 4000, 0, -7, -8}));
}

// The upload, made as the admin block makes it, tells the tester in the admin panel's info
// when it fails, here at a chat address where nothing listens.
TEST(DeveloperCheatsTest, AFailedProfileUploadIsToldInThePanelsInfo) {
    ComposedGame composed("developer-cheats-upload");
    ASSERT_TRUE(composed.loop.StepUntil([&] { return composed.game->Started(); }));
    auto infos = std::make_shared<Infos>();
    // The listener is injected before the button is pressed, as a message sent earlier would be
    // missed.
    composed.game->Project()->Inject(infos);
    Engine::Net::Testing::RefusingPort port;
    std::string address = port.Url("/api/files.upload");
    address.replace(0, 4, "https");
    // Instantiate makes a separate provider for this test, so the test doesn't depend on the admin
    // build's bindings.
    auto provider = composed.game->Project()->Instantiate<Core::Admin::Upload::LogUploadCheatProvider>();
    provider->SetUploader(std::make_shared<Core::Admin::Upload::ChatFileUploader>(
        composed.Get<Core::Quorrel::RequestService>()->HttpClient(),
        Core::Admin::Upload::UploadSettings{"token", "C0123456789", address}));
    EXPECT_EQ(Press(provider->Cheats(), "Send Profile"), CheatAction::Hide);
    // The press returns before the upload has ended, so the failure is waited for while the loop
    // steps.
    ASSERT_TRUE(composed.loop.StepUntil([&] { return !infos->shown.empty(); }));
    // rfind with start 0 can match only at the very beginning, so this is a prefix check. The
    // reason after the prefix is left open.
    EXPECT_EQ(infos->shown.front().rfind("[ChatFileUploader] The upload failed: ", 0), 0u)
        << infos->shown.front();
}

// The steps move the offset and the profile's copy, every change (a reset to 0 included)
// announces the clock, the texts follow within a second, and the offset holds after a restart.
TEST(DeveloperCheatsTest, TheTimeCheatsMoveTheGameClockAcrossARestart) {
    Core::Common::TimeMachine::SetTimelapse(0);
    {
        // The block ends the first game before the second one starts under the same name.
        ComposedGame composed("developer-cheats-time");
        auto& loop = composed.loop;
        StartHome(composed);
        // Injected after home is reached, so announcements during the start are not counted.
        auto signals = std::make_shared<Signals>();
        composed.game->Project()->Inject(signals);
        auto provider = composed.game->Project()->Instantiate<::Game::Admin::TimeCheatProvider>();
        EXPECT_EQ(provider->Priority(), -8);
        auto lists = provider->Cheats();
        ASSERT_EQ(lists.size(), 1u);
        EXPECT_EQ(lists[0].Header(), "!General");
        EXPECT_EQ(lists[0].Priority(), 975);
        auto profile = composed.Get<Core::Interface::Profile::IProfileManager>();

        // A day forward and a day back cancel out, which shows that the steps add to the offset
        // and don't replace it.
        EXPECT_EQ(Press(lists, "1 day"), CheatAction::None);
        EXPECT_EQ(Press(lists, "-1 day"), CheatAction::None);
        EXPECT_EQ(Core::Common::TimeMachine::Timelapse(), 0);
        EXPECT_EQ(provider->Timelapse()->Value(), "Timelapse:\n+00:00:00:00");
        Press(lists, "-1 min");
        EXPECT_EQ(Core::Common::TimeMachine::Timelapse(), -60);
        EXPECT_EQ(profile->Timelapse(), -60);
        // The text reads sign, days, hours, minutes, seconds: -60 gives -00:00:01:00, and 3600
        // further down gives +00:01:00:00.
        EXPECT_EQ(provider->Timelapse()->Value(), "Timelapse:\n-00:00:01:00");
        Press(lists, "Reset Timelapse");
        Press(lists, "Reset Timelapse");
        // Five presses make five announcements: day forward, day back, minute back and two resets,
        // the second of which changes nothing.
        EXPECT_EQ(signals->count, 5) << "a reset at 0 still announces the clock";
        // Just the heading is compared, because the time after it moves on.
        EXPECT_EQ(provider->GameTime()->Value().rfind("Game time:\n", 0), 0u);
        EXPECT_EQ(provider->RealTime()->Value().rfind("Real time:\n", 0), 0u);

        // Another writer moves the clock: the texts follow within a second.
        Core::Common::TimeMachine::SetTimelapse(3600);
        // A little more than a second, so at least one refresh of the texts falls inside.
        loop.StepSeconds(1.2);
        EXPECT_EQ(provider->Timelapse()->Value(), "Timelapse:\n+00:01:00:00");

        Press(lists, "1 month");
        EXPECT_EQ(Press(lists, "Time Speed X 2"), CheatAction::Hide);
        EXPECT_FLOAT_EQ(Engine::Runtime::Time::TimeScale(), 2.f);
        // The time scale is static too, so it goes back to 1; otherwise what follows in the
        // process would run at double speed.
        Press(lists, "Time Speed X 1");
        provider->Dispose();
    }
    // The static offset is cleared between the two games, so the value found after the restart can
    // come only from what the first game stored.
    Core::Common::TimeMachine::SetTimelapse(0);
    ComposedGame restarted("developer-cheats-time", nullptr, nullptr, true);
    ASSERT_TRUE(restarted.loop.StepUntil([&] { return restarted.game->Started(); }));
    // 3600 was set directly and the month's button added 2592000, which is 30 days of 86400
    // seconds: 2595600 in all.
    EXPECT_EQ(Core::Common::TimeMachine::Timelapse(), 3600 + 2592000) << "the offset survived the restart";
    Core::Common::TimeMachine::SetTimelapse(0);
}

// A reward assembled from any item: an add without an item adds nothing but still logs; the
// unlimited entry lasts "Count" minutes; the screen stores and grants it with the source
// "admin", and clearing afterwards leaves the stored reward as it was shown.
TEST(DeveloperCheatsTest, TheRewardCheatsAssembleStoreAndGrantAReward) {
    ComposedGame composed("developer-cheats-reward");
    auto& loop = composed.loop;
    StartHome(composed);
    auto provider = composed.game->Project()->Instantiate<::Game::Admin::RewardCheatProvider>();
    EXPECT_EQ(provider->Priority(), 4000);
    auto lists = provider->Cheats();
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].Header(), "RewardScreen");
    auto items = Control<Core::Admin::Dropdown>(lists);
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->Value(), "Items");
    ASSERT_FALSE(items->Options().empty());
    // The first option is empty and stands for no selection; it is chosen again further down to
    // deselect.
    EXPECT_EQ(items->Options()[0], "");

    Press(lists, "Add Consumable Reward");
    EXPECT_TRUE(provider->Rewards().empty()) << "nothing is selected";
    // A name that isn't offered gives the number of options, one past the last valid index.
    const auto index = [&](const std::string& name) {
        return static_cast<int>(std::find(items->Options().begin(), items->Options().end(), name) -
                                items->Options().begin());
    };
    items->Execute(index("Slowdown"));
    EXPECT_TRUE(
        composed.log.Contains("Selected - Slowdown " + std::string(::Game::GameCheatProvider::GrantedItem)));
    // The count of 3 serves both adds that follow: three minutes for the unlimited entry, three
    // pieces for the consumable.
    Control<Core::Admin::IncrementInt>(lists)->Execute(3);
    // The unlimited entry is added first, so it is the one at index 0 below.
    Press(lists, "Add Unlimited Reward");
    Press(lists, "Add Consumable Reward");
    EXPECT_TRUE(composed.log.Contains("Slowdown => 3\n"));
    ASSERT_EQ(provider->Rewards().size(), 2u);
    auto unlimited = std::dynamic_pointer_cast<Core::Items::UnlimitedPack>(provider->Rewards()[0]->Pack());
    ASSERT_NE(unlimited, nullptr);
    // Three minutes, held in seconds: 3 * 60 = 180.
    EXPECT_EQ(unlimited->Period(), 180);
    items->Execute(0);
    EXPECT_TRUE(composed.log.Contains("Selected - null"));

    auto itemManager = composed.Get<Core::Items::ItemManager>();
    const Core::Interface::Items::ItemReference slowdown(::Game::GameCheatProvider::GrantedItem);
    // Read before the screen is shown, as the baseline for the three pieces granted at the end.
    const auto before = itemManager->Get<Core::Items::ConsumablePack>(slowdown)->Amount();
    EXPECT_EQ(Press(lists, "Show RewardScreen"), CheatAction::Hide);
    auto rewards = composed.Get<Core::Rewards::RewardManager>();
    ASSERT_EQ(rewards->Profile()->Records().size(), 1u);
    // A reference of its own keeps the record readable after the press below has cleared the
    // provider's list.
    const auto stored = rewards->Profile()->Records()[0];
    EXPECT_EQ(stored->Source(), "admin");
    Press(lists, "Clear Rewards");
    EXPECT_TRUE(provider->Rewards().empty());
    // Both entries must still be there, so the stored reward may not share the list that clearing
    // empties.
    EXPECT_EQ(stored->Reward()->Entries().size(), 2u) << "clearing leaves the shown reward alone";

    std::shared_ptr<Core::Rewards::RewardScreen> screen;
    // The record is there right after the press, but the screen needs frames to appear. The search
    // also finds screens that aren't shown, hence the filter.
    ASSERT_TRUE(loop.StepUntil([&] {
        for (auto& each :
             Engine::Scene::SceneManager::Instance().FindObjectsOfType<Core::Rewards::RewardScreen>())
            if (each->Shown()) screen = each;
        return screen != nullptr;
    }));
    EXPECT_EQ(screen->Model()->Header.Key(), "rewardScreen.header");
    EXPECT_EQ(screen->Model()->Footer.Key(), "rewardScreen.action");
    screen->Take();
    screen.reset();
    // The record disappears once the reward has been taken, so the balance is read only after
    // that. The unlimited entry adds nothing to the amount: the rise is 3, not 6.
    ASSERT_TRUE(loop.StepUntil([&] { return rewards->Profile()->Records().empty(); }));
    EXPECT_EQ(itemManager->Get<Core::Items::ConsumablePack>(slowdown)->Amount(), before + 3);
}
