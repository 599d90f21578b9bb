/*
 * Shows the leagues' result, league and leaders windows from their templates and checks what they
 * display, when their rewards are granted and how they look when drawn. The fixture wires a real
 * reward manager, item manager and window system over in-memory storage; Run adds a live
 * tournament for the leaders window only. A reward is stored, shown in a window and granted after
 * that window closes, so tests compare item amounts and stored records before, during and after.
 * Work is asynchronous: each test steps the loop or the host until the completion it needs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Analytics/QAN.h"
#include "Core/Common/Time/TimeMachine.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Interface/ActionQueue/Testing/QueueFakes.h"
#include "Core/Interface/Rewards/RewardView.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/ItemTypes.h"
#include "Core/Items/Testing/MemoryItemProvider.h"
#include "Core/Items/UI/ItemsUITemplates.h"
#include "Core/Json/Json.h"
#include "Core/Requirements/RequirementChecker.h"
#include "Core/Requirements/RequirementTypes.h"
#include "Core/Rewards/RewardEntryView.h"
#include "Core/Rewards/RewardManager.h"
#include "Core/Rewards/RewardModel.h"
#include "Core/Rewards/RewardProfile.h"
#include "Core/Rewards/RewardTemplates.h"
#include "Core/Rewards/RewardTypes.h"
#include "Core/Testing/MemoryProfile.h"
#include "Core/UI/Layout/AnchorManager.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Core/UI/Testing/WindowTesting.h"
#include "Engine/Device/Network.h"
#include "Engine/Render/Vertex.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Testing/ScreenshotFrame.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UISystem.h"
#include "Game/Leaderboards/Leaderboard.h"
#include "Game/Leaderboards/LeaderboardMachine.h"
#include "Game/Leaderboards/LeaderboardModel.h"
#include "Game/Leaderboards/View/LeaderboardUserView.h"
#include "Game/Leaderboards/View/LeaderboardViewTemplates.h"
#include "Game/Player/PlayerManager.h"
#include "Game/Score/ScoreInstaller.h"
#include "Game/Tournaments/Leagues/LeaguesActions.h"
#include "Game/Tournaments/Leagues/LeaguesInstaller.h"
#include "Game/Tournaments/Leagues/LeaguesModel.h"
#include "Game/Tournaments/Leagues/UI/LeaguesRowViews.h"
#include "Game/Tournaments/Leagues/UI/LeaguesScreens.h"
#include "Game/Tournaments/Leagues/UI/LeaguesViewTemplates.h"
#include "Game/Tournaments/Leagues/UI/LeaguesWindowTemplates.h"

namespace Game::Tournaments::Leagues {
namespace {

using Core::Interface::Items::ItemReference;
// Position k ties the helpers together: Reward puts item k into entry k, and Held(k) reads its
// amount back. Five items therefore limit a reward to five entries, which the largest case uses in
// full.
const std::vector<ItemReference> Items = {{"c0000000000000000000000000000001", "coins"},
                                          {"c0000000000000000000000000000002", "gems"},
                                          {"c0000000000000000000000000000003", "stars"},
                                          {"c0000000000000000000000000000004", "keys"},
                                          {"c0000000000000000000000000000005", "hearts"}};

// The leagues' windows drawn from the shipped templates, over a real reward manager and a
// bots-only run whose global board holds `globalSize` (the player among them).
class LeaguesWindowsTest : public ::testing::Test, public WindowTesting::WindowFixture {
protected:
    // Goes from global state to wired services. Types are registered before Run deserializes a
    // catalog that names them, templates before a window is shown, and the item manager has its
    // dispatcher and provider before the reward manager is set up on it. The network override and
    // the registrations are process-wide, not owned by the fixture.
    LeaguesWindowsTest() {
        Core::Common::TimeMachine::SetTimelapse(0);
        Engine::Device::Network::SetOverride(Engine::Device::Reachability::ViaLocalAreaNetwork);
        Engine::UI::UISystem::Instance().Attach();
        Core::Items::ItemTypes::Register();
        Core::Requirements::RequirementTypes::Register();
        Core::Rewards::RewardTypes::Register();
        Game::Score::ScoreInstaller::RegisterTypes();
        LeaguesInstaller::RegisterTypes();
        Core::Rewards::RewardTemplates::Register();
        Core::Items::UI::ItemsUITemplates::Register();
        Game::Leaderboards::LeaderboardViewTemplates::Register();
        LeaguesViewTemplates::Register();
        LeaguesWindowTemplates::Register();
        player->Set({.profileManager = profile});
        player->SetNickname("Me");
        machine->Set({player, nullptr, nullptr, nullptr});
        leaderboards->Set({player, nullptr, machine});
        container->Bind<Game::Player::PlayerManager>().FromInstance(player);
        items->SetDispatcher(dispatcher);
        items->Register(provider);
        rewards->Set(profile, items, std::make_shared<Core::Interface::ActionQueue::Testing::NoQueue>(),
                     windows);
        rewards->Initialize();
        queue->Prepare();
        queue->Execute();
    }
    // Runs before the base fixture and the members are destroyed, so the loop and the services
    // still work here. The model is disposed first and given two frames to finish, and only then
    // does the reward manager go. The leaders test disposes its own runs, hence the check for a
    // model that is already disposed.
    ~LeaguesWindowsTest() override {
        if (model && !model->IsDisposed()) model->Dispose().Forget();
        loop.StepFrames(2);
        rewards->Dispose();
        Core::UI::AnchorManager::ClearAll();
        LeaguesWindowTemplates::Unregister();
        LeaguesViewTemplates::Unregister();
        Engine::UI::UISystem::Instance().Reset();
        Engine::Device::Network::SetOverride(std::nullopt);
    }

    // Builds a tournament from JSON and takes it through its start until its leaderboard exists.
    // The league board holds 14 bots and the player, the global one globalSize - 1 bots and the
    // player, so a size of 2 leaves one rival. ASSERT needs a void function, so the run is handed
    // over through the model field.
    void Run(int globalSize) {
        // The text both boards have in common, cut off just before the number of bots so that each
        // board can append its own.
        const std::string bots = R"("BotsSettings":{"Bots":[{"Type":"Calm","Amount":)";
        auto catalog = Core::Json::Json::Deserialize<TournamentCatalog>(
            R"({"_tournaments":[{"__type":"LeaguesConfig","_reference":"a0000000000000000000000000000001",
             "_retention":4,"_timing":{"__type":"DurationTournamentTiming","Duration":3600},
             "_balance":{"LeaderboardSettings":{"Real":false,"Bots":true,"Refresh":60},
              "Segmentation":[{"__type":"TournamentSegment","ID":"all","GUID":"g1","Boards":[
               {"__type":"LeaderboardConfig","ID":"board","Size":15,)" +
            bots + R"(14,"Target":{"From":100,"To":900},"Step":10}]}},
               {"__type":"LeaderboardConfig","ID":"global","Size":)" +
            std::to_string(globalSize) + "," + bots + std::to_string(globalSize - 1) +
            R"(,"Target":{"From":100,"To":900},"Step":10}]}}]}],
              "_leagues":[{"_id":1},{"_id":2},{"_id":3}],"_promotion":3,"_demotion":12},
             "_visual":{"_leaderScreen":"Leagues/LeadersWindow"}}]})");
        auto config = std::dynamic_pointer_cast<LeaguesConfig>(catalog.Tournaments().at(0));
        config->SetReference(TournamentReference("a0000000000000000000000000000001", "Leagues"));
        model = std::make_shared<LeaguesModel>(
            config, std::make_shared<TournamentRecord>(config->Reference(), 1, TournamentRetention::KeepD30),
            nullptr);
        // The services are handed over before Initialize, and the calls then follow the run's
        // life: initialize, initiate, activate. The leaderboard is not there at once, so the loop
        // is stepped until it appears.
        TournamentModel::Services services;
        services.Dispatcher = dispatcher;
        services.Checker = std::make_shared<Core::Requirements::RequirementChecker>();
        services.Analytics = std::make_shared<Core::Analytics::QAN>();
        services.Profile = profile;
        services.Leaderboards = leaderboards;
        services.Items = items;
        services.Windows = windows;
        model->Set(services);
        ASSERT_TRUE(model->Initialize());
        model->Initiate();
        model->Activate();
        ASSERT_TRUE(loop.StepUntil([&] { return model->Leaderboard() != nullptr; }));
    }
    // A reward of one entry per amount, item k of the list for entry k, the special ones marked.
    static std::shared_ptr<Core::Rewards::RewardModel> Reward(const std::vector<bool>& special) {
        // The amount grows with the position: {false, true} gives 10 coins as an ordinary entry
        // and 20 gems as a special one. Different amounts make it visible if entries are mixed up
        // or granted twice.
        Core::Rewards::Reward::Entries_t entries;
        for (std::size_t k = 0; k < special.size(); ++k) {
            auto view = std::make_shared<Core::Interface::Rewards::RewardView>();
            view->Special = special[k];
            entries.push_back(std::make_shared<Core::Rewards::RewardEntry>(
                std::make_shared<Core::Rewards::RewardItem>(
                    std::make_shared<Core::Items::ConsumablePack>(Items[k], 10 * static_cast<int>(k + 1))),
                view));
        }
        return std::make_shared<Core::Rewards::RewardModel>(
            Core::Interface::Items::TransactionType::Game, "payload",
            std::make_shared<Core::Rewards::Reward>(std::move(entries)), "tournament_leagues_place");
    }
    // Waits for the window to finish showing and finds the view bound to exactly this lifecycle,
    // so another window of the same type is never returned. Gives null when there is none, which
    // callers have to check.
    template <class V>
    std::shared_ptr<V> Shown(const std::shared_ptr<Core::Interface::UI::IUILifecycle>& lifecycle) {
        // A non-fatal check, because ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(loop.StepUntil([&] { return lifecycle->ShowCompletion().IsCompleted(); }));
        loop.StepFrames(3);
        for (auto& window : Views<V>())
            if (window->BoundModel() == lifecycle) return window;
        return nullptr;
    }
    // The badge's state is the league number as text, so "3" stands for league 3.
    static std::string State(const std::shared_ptr<Engine::Scene::GameObject>& window) {
        return window->FindChild("Root/Panel/LeagueBadge")
            ->GetComponent<Core::UI::StateViewContainer>()
            ->State();
    }
    // The number of slots in each row of a layout, "2" for a layout of one row of two.
    static std::vector<int> Slots(const std::shared_ptr<Engine::Scene::GameObject>& window,
                                  const char* layout) {
        // A hidden row counts as 0 whatever children it has. Four ordinary entries read {3, 1};
        // two read {2, 0}, because the second row stays in the layout but is inactive.
        std::vector<int> rows;
        auto object = window->FindChild(std::string("Root/Panel/Reward/") + layout);
        auto transform = object->GetTransform();
        for (std::size_t i = 0; i < transform->ChildCount(); ++i) {
            auto child = transform->GetChild(i);
            rows.push_back(child->GetGameObject()->ActiveSelf() ? static_cast<int>(child->ChildCount()) : 0);
        }
        return rows;
    }
    // Reads the amount from the item manager at the moment of the call, so a value kept from
    // before a grant can be compared with a later one.
    int Held(std::size_t k) const { return items->Get<Core::Items::ConsumablePack>(Items[k])->Amount(); }

    std::shared_ptr<Core::Testing::MemoryProfile> profile = std::make_shared<Core::Testing::MemoryProfile>();
    std::shared_ptr<Core::Items::ItemManager> items = std::make_shared<Core::Items::ItemManager>();
    std::shared_ptr<Core::Items::Testing::MemoryItemProvider> provider =
        std::make_shared<Core::Items::Testing::MemoryItemProvider>("Provider", Items);
    std::shared_ptr<Core::Rewards::RewardManager> rewards = std::make_shared<Core::Rewards::RewardManager>();
    std::shared_ptr<Game::Player::PlayerManager> player = std::make_shared<Game::Player::PlayerManager>();
    std::shared_ptr<Game::Leaderboards::LeaderboardMachine> machine =
        std::make_shared<Game::Leaderboards::LeaderboardMachine>();
    std::shared_ptr<Game::Leaderboards::LeaderboardFactory> leaderboards =
        std::make_shared<Game::Leaderboards::LeaderboardFactory>();
    // Empty until Run is called. Tests that need only a result or league window leave it empty,
    // and the destructor allows for that.
    std::shared_ptr<LeaguesModel> model;
};

// Without a place reward: the badge of the ensuing league and the player's final row, no
// reward block and no entries.
TEST_F(LeaguesWindowsTest, TheResultWithoutARewardShowsTheBadgeAndThePlayersRowOnly) {
    // League 1, place 13 and score 20 travel in the screen model itself, so no tournament has to
    // run; only the nickname comes from the player set up by the fixture.
    std::shared_ptr<Core::Rewards::RewardScreenModel> screen = std::make_shared<LeaguesResultScreenModel>(
        1, 13, 20, std::vector<std::shared_ptr<Core::Rewards::Reward>>{},
        LeaguesWindowTemplates::ResultAddress);
    auto window = Shown<LeaguesResultScreen>(windows->ShowInstant(screen));
    ASSERT_TRUE(window);
    auto root = window->GetGameObject();
    EXPECT_EQ(State(root), "1") << "demoted from 2: league 1";
    EXPECT_FALSE(root->FindChild("Root/Panel/Reward")->ActiveSelf());
    EXPECT_EQ(window->PlacedEntries(), 0u);
    auto row =
        root->FindChild("Root/Panel/PlayerRow")->GetComponent<Game::Leaderboards::LeaderboardUserView>();
    EXPECT_EQ(row->ShownPlace(), 13);
    EXPECT_EQ(row->ShownScore(), 20);
    EXPECT_EQ(row->UserModel()->Nickname, "Me");
    EXPECT_TRUE(row->UserModel()->IsPlayer);
    EXPECT_EQ(Blockers(), 0);
    // Closing and waiting for the hide lets the window finish its own course before the fixture is
    // torn down.
    window->OnCloseClick();
    ASSERT_TRUE(loop.StepUntil([&] { return screen->HideCompletion().IsCompleted(); }));
}

// With a reward, through the reward manager: ordinary entries fill the ordinary rows (three a
// row, the fourth on the next), special ones their own row, and the manager grants once the
// window closes; the window itself grants nothing.
TEST_F(LeaguesWindowsTest, RewardEntriesTakeTheirLayoutAndTheManagerGrantsBehindTheWindow) {
    struct Case {
        std::vector<bool> special;
        std::vector<int> ordinary, specials;
    };
    // In the last case entries 0, 2, 3 and 4 are ordinary and fill rows of 3 and 1, while entry 1
    // goes to the special row. Special entries take no ordinary slot, so two special ones leave
    // both ordinary rows at 0.
    for (const Case& c : {Case{{false, false}, {2, 0}, {0}}, Case{{true, true}, {0, 0}, {2}},
                          Case{{false, true, false, false, false}, {3, 1}, {1}}}) {
        SCOPED_TRACE(c.special.size());
        auto reward = Reward(c.special);
        // The item manager is shared by the cases and keeps what was granted, so each round
        // measures from its own starting amounts. After the first case coins already stand at 10
        // and gems at 20.
        std::vector<int> before;
        for (std::size_t k = 0; k < c.special.size(); ++k) before.push_back(Held(k));
        std::shared_ptr<Core::Rewards::RewardScreenModel> screen = std::make_shared<LeaguesResultScreenModel>(
            3, 2, 140, reward->Rewards(), LeaguesWindowTemplates::ResultAddress);
        // Stores the reward and shows the window in one call; the lifecycle it returns is the key
        // by which the window is found.
        auto lifecycle = rewards->StoreAndApply(reward, screen);
        auto window = Shown<LeaguesResultScreen>(lifecycle);
        ASSERT_TRUE(window);
        auto root = window->GetGameObject();
        EXPECT_EQ(State(root), "3");
        EXPECT_TRUE(root->FindChild("Root/Panel/Reward")->ActiveSelf());
        EXPECT_EQ(Slots(root, "Rows"), c.ordinary);
        EXPECT_EQ(Slots(root, "SpecialRows"), c.specials);
        EXPECT_EQ(window->PlacedEntries(), c.special.size());
        EXPECT_EQ(Blockers(), 0) << "input comes back once every entry is placed";
        for (std::size_t k = 0; k < c.special.size(); ++k) EXPECT_EQ(Held(k), before[k]) << "nothing yet";
        window->OnCloseClick();
        ASSERT_TRUE(loop.StepUntil([&] { return screen->HideCompletion().IsCompleted(); }));
        // The grant follows the hide, so a few frames pass before the amounts are read.
        loop.StepFrames(3);
        for (std::size_t k = 0; k < c.special.size(); ++k)
            EXPECT_EQ(Held(k), before[k] + 10 * static_cast<int>(k + 1)) << "granted once";
        // Once granted, the record must leave the profile; if it stayed, the reward could be
        // applied again.
        EXPECT_TRUE(rewards->Profile()->Records().empty());
    }
}

// The result window torn down while it shows (the state left, the scene unloaded): the reward
// stays stored for the next visit and nothing is granted; shown again and closed, it is granted
// once.
TEST_F(LeaguesWindowsTest, AResultWindowTornDownKeepsItsRewardStoredAndGrantsItOnceLater) {
    auto reward = Reward({false, false});
    std::shared_ptr<Core::Rewards::RewardScreenModel> first = std::make_shared<LeaguesResultScreenModel>(
        2, 3, 100, reward->Rewards(), LeaguesWindowTemplates::ResultAddress);
    auto window = Shown<LeaguesResultScreen>(rewards->StoreAndApply(reward, first));
    ASSERT_TRUE(window);
    // Destroying the object skips the close click, and it is the finished close that leads to the
    // grant. The local pointer is dropped as well, so the test does not hold on to the dead view.
    Engine::Scene::Destroy(window->GetGameObject());
    window.reset();
    loop.StepFrames(10);
    EXPECT_EQ(Held(0), 0);
    EXPECT_EQ(Held(1), 0);
    ASSERT_EQ(rewards->Profile()->Records().size(), 1u) << "kept for the next visit";

    // The second showing gets a screen model of its own, because the first one belongs to the
    // window that was destroyed. Apply is used instead of StoreAndApply, since the record is
    // already in the profile.
    std::shared_ptr<Core::Rewards::RewardScreenModel> again = std::make_shared<LeaguesResultScreenModel>(
        2, 3, 100, reward->Rewards(), LeaguesWindowTemplates::ResultAddress);
    window = Shown<LeaguesResultScreen>(rewards->Apply(reward, again));
    ASSERT_TRUE(window);
    window->OnCloseClick();
    ASSERT_TRUE(loop.StepUntil([&] { return again->HideCompletion().IsCompleted(); }));
    loop.StepFrames(3);
    // Exactly one grant of 10 and 20. A second grant for the interrupted showing would give 20 and
    // 40.
    EXPECT_EQ(Held(0), 10);
    EXPECT_EQ(Held(1), 20);
    EXPECT_TRUE(rewards->Profile()->Records().empty());
}

// The result and league windows torn down while they still show in or once shown: the input
// comes back, the reward stays stored, and shown again it is granted once.
TEST_F(LeaguesWindowsTest, AWindowTornDownWhileItShowsLeavesTheInputFreeAndItsRewardStored) {
    struct Case {
        const char* name;
        bool league;
        bool midway;
    };
    // Midway cases are destroyed while the window still blocks input, the last one after showing
    // has completed. Between them they cover both window types and both moments.
    for (const Case& c : {Case{"result, showing", false, true}, Case{"league, showing", true, true},
                          Case{"league, shown", true, false}}) {
        SCOPED_TRACE(c.name);
        auto reward = Reward({false, true});
        // Amounts carry over from case to case: the second one starts at 10 and 20, so only the
        // differences are checked.
        const int before0 = Held(0);
        const int before1 = Held(1);
        // Makes a new screen model for each showing around the same reward. Returning the base
        // type lets the result and league windows share the rest of the test.
        auto make = [&]() -> std::shared_ptr<Core::Rewards::RewardScreenModel> {
            if (c.league)
                return std::make_shared<LeaguesLeagueScreenModel>(2, 3, reward->Rewards(),
                                                                  LeaguesWindowTemplates::LeagueAddress);
            return std::make_shared<LeaguesResultScreenModel>(3, 2, 140, reward->Rewards(),
                                                              LeaguesWindowTemplates::ResultAddress);
        };
        auto first = make();
        auto lifecycle = rewards->StoreAndApply(reward, first);
        std::shared_ptr<LeaguesRewardWindow> window;
        // Midway: the input held while it shows in and places its entries.
        ASSERT_TRUE(loop.StepUntil([&] {
            // Searched again at every step, since the view may not exist in the first frames. The
            // common base type finds either kind of window, and the lifecycle picks the right one.
            for (auto& each : Views<LeaguesRewardWindow>())
                if (each->BoundModel() == lifecycle) window = each;
            // Midway asks for a held blocker and a finished show initiation; otherwise the
            // completed show is enough. Testing the pointer first keeps the wait going until a
            // view has been found.
            return window && (c.midway ? Blockers() > 0 && first->ShowInitiation().IsCompleted()
                                       : first->ShowCompletion().IsCompleted());
        }));
        // Confirms that the wait stopped early enough. With the show already complete, the case
        // would repeat the last one and not test an interrupted showing.
        if (c.midway) ASSERT_FALSE(first->ShowCompletion().IsCompleted()) << "still showing in";
        Engine::Scene::Destroy(window->GetGameObject());
        window.reset();
        loop.StepFrames(10);
        // A destroyed window can no longer reach the point where it would release input itself, so
        // the blocker has to go with it.
        EXPECT_EQ(Blockers(), 0) << "input free";
        EXPECT_EQ(Held(0), before0);
        ASSERT_EQ(rewards->Profile()->Records().size(), 1u) << "kept for the next visit";

        auto again = make();
        auto shown = rewards->Apply(reward, again);
        ASSERT_TRUE(loop.StepUntil([&] { return again->ShowCompletion().IsCompleted(); }));
        // The earlier pointer was cleared on purpose, so the window found here is the one for the
        // second showing.
        for (auto& each : Views<LeaguesRewardWindow>())
            if (each->BoundModel() == shown) window = each;
        ASSERT_TRUE(window);
        window->OnCloseClick();
        ASSERT_TRUE(loop.StepUntil([&] { return again->HideCompletion().IsCompleted(); }));
        loop.StepFrames(3);
        // Measured over both showings together: the interrupted one must add nothing and the
        // closed one 10 and 20.
        EXPECT_EQ(Held(0), before0 + 10) << "granted once";
        EXPECT_EQ(Held(1), before1 + 20);
        EXPECT_TRUE(rewards->Profile()->Records().empty());
        EXPECT_EQ(Blockers(), 0);
    }
}

// The window is given leagues 2 and 3 and must put the second on its badge. Both entries count as
// placed, the ordinary and the special one alike.
TEST_F(LeaguesWindowsTest, TheLeagueWindowShowsTheNewLeagueAndItsReward) {
    auto reward = Reward({false, true});
    std::shared_ptr<Core::Rewards::RewardScreenModel> screen = std::make_shared<LeaguesLeagueScreenModel>(
        2, 3, reward->Rewards(), LeaguesWindowTemplates::LeagueAddress);
    auto window = Shown<LeaguesLeagueScreen>(rewards->StoreAndApply(reward, screen));
    ASSERT_TRUE(window);
    EXPECT_EQ(State(window->GetGameObject()), "3");
    EXPECT_EQ(window->PlacedEntries(), 2u);
    // The animation's hook puts every entry back over its slot.
    auto entry =
        window->GetGameObject()->GetComponentsInChildren<Core::Rewards::RewardEntryView>(true).front();
    // Moves one entry away from its slot by hand, so a height other than 0 afterwards can only
    // come from UpdateRewardsPositions.
    entry->GetTransform()->SetLocalPosition({0.f, 0.f, 0.f});
    window->UpdateRewardsPositions();
    EXPECT_NE(entry->GetTransform()->LocalPosition().y, 0.f);
    window->OnCloseClick();
    ASSERT_TRUE(loop.StepUntil([&] { return screen->HideCompletion().IsCompleted(); }));
}

TEST_F(LeaguesWindowsTest, TheLeadersWindowShowsTheGlobalTopThreeAndHidesAnEmptyPlace) {
    // With two on the global board there is no third leader, so that card has to hide; with twenty
    // the list must still stop at three.
    for (const int size : {2, 20}) {
        SCOPED_TRACE(size);
        Run(size);
        // Far above the bots' targets of 100 to 900, which puts the player first on the global
        // board whatever the bots have scored.
        model->SetScore(100000, std::nullopt, "test");
        auto leaders =
            std::make_shared<LeaguesLeadersScreenModel>(model, LeaguesWindowTemplates::LeadersAddress);
        EXPECT_EQ(leaders->Layer(), Core::Interface::UI::UILayer::Overlay);
        auto window = Shown<LeaguesLeadersScreen>(windows->ShowInstant(leaders));
        ASSERT_TRUE(window);
        // The smaller of three and the board's size.
        const std::size_t expected = size == 2 ? 2u : 3u;
        ASSERT_EQ(window->Leaders().size(), expected);
        EXPECT_TRUE(window->Leaders()[0]->IsPlayer);
        EXPECT_EQ(window->Leaders()[0]->Nickname, "Me");
        for (std::size_t k = 0; k < expected; ++k)
            EXPECT_EQ(window->Leaders()[k]->Place, static_cast<int>(k + 1));
        auto root = window->GetGameObject();
        EXPECT_TRUE(root->FindChild("Root/Panel/Leader2")->ActiveSelf());
        EXPECT_EQ(root->FindChild("Root/Panel/Leader3")->ActiveSelf(), size != 2);
        window->OnCloseClick();
        ASSERT_TRUE(loop.StepUntil([&] { return leaders->HideCompletion().IsCompleted(); }));
        // Each round starts its own run, so the old one is disposed and given two frames before
        // Run replaces the model. The destructor then finds the last one already disposed.
        model->Dispose().Forget();
        loop.StepFrames(2);
    }
}

// Under the dummy video driver with the software renderer, each window over the dimmed home:
// its title band, the league badge in the league's colour and the player's golden row.
TEST_F(LeaguesWindowsTest, TheWindowsDrawTheirBadgeRowsAndRewards) {
    // Pixels can be read only from a host that really renders, so a headless one stops the test at
    // once. The canvas is scaled before anything is drawn, because the sample points below are
    // fixed coordinates.
    auto host = Engine::Testing::CreateHiddenHost();
    ASSERT_FALSE(host->Headless());
    ScaleToReference();
    // A plain known colour behind the windows gives the veil check something exact to differ from.
    Engine::Testing::FillScreen("Home", canvas->GetGameObject(), "#3D8BFF");
    using Engine::Render::Rgba8;
    using Engine::Testing::Near;

    auto reward = Reward({false, true, false});
    std::shared_ptr<Core::Rewards::RewardScreenModel> result = std::make_shared<LeaguesResultScreenModel>(
        3, 2, 140, reward->Rewards(), LeaguesWindowTemplates::ResultAddress);
    auto lifecycle = rewards->StoreAndApply(reward, result);
    // From here on the host drives the frames, not the fixture's loop, so waits go through
    // FinishOn.
    ASSERT_TRUE(FinishOn(*host, lifecycle->ShowCompletion()));
    // Forty more frames pass after the show completes, so the capture shows a window at rest.
    for (int i = 0; i < 40; ++i) host->Step();
    auto shot = Engine::Testing::Capture(*host, "leagues-result-window.png");
    ASSERT_TRUE(shot.Valid());
    // 540 x 960: the panel 30..510 across and 70..890 down, the band on top; the badge
    // 220..320 across at 255 down, lighter inside; the player's row 440 wide at 405.
    EXPECT_FALSE(Near(shot.At(10, 40), Rgba8::FromHex("#3D8BFF"))) << "the veil dims the home screen";
    EXPECT_TRUE(Near(shot.At(100, 90), Rgba8::FromHex("#5A4FCF"))) << "the title band";
    // Only 6 pixels inside the badge's left edge at 220, so the sample hits the coloured rim and
    // not the lighter middle.
    EXPECT_TRUE(Near(shot.At(226, 255), Rgba8::FromHex("#FFC83D"))) << "league 3's gold badge";
    // Ten pixels above the row's middle at 405, well within its width.
    EXPECT_TRUE(Near(shot.At(300, 395), Rgba8::FromHex("#FFD23F"))) << "the player's row";
    Views<LeaguesResultScreen>().front()->OnCloseClick();
    ASSERT_TRUE(FinishOn(*host, result->HideCompletion()));

    // Shown directly through the windows and not the reward manager, so nothing is stored or
    // granted for this picture.
    std::shared_ptr<Core::Rewards::RewardScreenModel> league = std::make_shared<LeaguesLeagueScreenModel>(
        3, 4, Reward({true})->Rewards(), LeaguesWindowTemplates::LeagueAddress);
    auto shown = windows->ShowInstant(league);
    ASSERT_TRUE(FinishOn(*host, shown->ShowCompletion()));
    for (int i = 0; i < 40; ++i) host->Step();
    auto second = Engine::Testing::Capture(*host, "leagues-league-window.png");
    ASSERT_TRUE(second.Valid());
    EXPECT_TRUE(Near(second.At(216, 300), Rgba8::FromHex("#6EE7C8"))) << "league 4's platinum badge";
    Views<LeaguesLeagueScreen>().front()->OnCloseClick();
    ASSERT_TRUE(FinishOn(*host, league->HideCompletion()));

    // The leaders window reads a live global board, so only this last part needs a run; 20 on the
    // board fill all three cards.
    Run(20);
    model->SetScore(100000, std::nullopt, "test");
    auto leaders = std::make_shared<LeaguesLeadersScreenModel>(model, LeaguesWindowTemplates::LeadersAddress);
    ASSERT_TRUE(FinishOn(*host, windows->ShowInstant(leaders)->ShowCompletion()));
    for (int i = 0; i < 40; ++i) host->Step();
    auto third = Engine::Testing::Capture(*host, "leagues-leaders-window.png");
    ASSERT_TRUE(third.Valid());
    EXPECT_TRUE(Near(third.At(100, 240), Rgba8::FromHex("#5A4FCF"))) << "the title band";
    // The high score puts the player first, so the sampled card belongs to the player.
    EXPECT_TRUE(Near(third.At(205, 470), Rgba8::FromHex("#FFF4CC"))) << "the first leader's golden card";
    EXPECT_TRUE(host->ScreenshotWritten());
}

}  // namespace
}  // namespace Game::Tournaments::Leagues
