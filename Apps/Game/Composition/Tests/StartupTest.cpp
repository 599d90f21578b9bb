/*
 * Starts the composed game from an empty data folder and checks what a player's first start must
 * deliver, both with the services alone and against a development server. The first two tests
 * prepare the folder, the scene manager, the host and the log capture by hand before they build
 * the game, and they undo the process-wide settings at the end. The other two leave that to a
 * helper and differ in the addresses they give the game: staging must load the manifest and send
 * analytics, production must send nothing. Startup and windows complete over many frames, so the
 * checks follow waits that step the loop, and captured log lines prove order and absence. Several
 * expectations depend on whether the build is an admin build, so the same tests run in both kinds.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Apps/DevServer/Server/DevServer.h"
#include "Apps/Game/Composition/GameComposition.h"
#include "Apps/Game/Composition/Tests/ComposedGame.h"
#include "Apps/Game/Composition/Tests/DevServerRun.h"
#include "Apps/Game/Composition/Tests/ShippedHost.h"
#include "Core/Admin/ICheatProvider.h"
#include "Core/Admin/Panel/CheatPanelController.h"
#include "Core/Admin/Panel/CheatPanelModel.h"
#include "Core/Analytics/QAN.h"
#include "Core/Attribution/AttributionProfile.h"
#include "Core/Attribution/IAttributionManager.h"
#include "Core/Cache/CacheManager.h"
#include "Core/Common/Device/Constants.h"
#include "Core/Common/Scene/EventSystemContainer.h"
#include "Core/Diagnostics/Diagnostics.h"
#include "Core/Diagnostics/ICrashReportOptionsConfiguration.h"
#include "Core/Events/ApplicationEventSignal.h"
#include "Core/Haptic/HapticAdmin.h"
#include "Core/Interface/ActionQueue/IActionQueue.h"
#include "Core/Interface/Advert/IAdvertManager.h"
#include "Core/Interface/GameState/IGameStateContainer.h"
#include "Core/Interface/Haptic/IHapticManager.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Core/Interface/Setup/ISetupManager.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemConfig.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/ItemsAdmin.h"
#include "Core/Quorrel/QuorrelManager.h"
#include "Core/Quorrel/ServerConfig.h"
#include "Core/Requirements/RequirementAND.h"
#include "Core/Requirements/RequirementChecker.h"
#include "Core/Transitions/InitialLoadingScreen.h"
#include "Core/UI/Base/UIManager.h"
#include "Core/UI/Hud/HUDManager.h"
#include "Core/UI/Hud/IWindowWidgets.h"
#include "Core/UI/Hud/WidgetManager.h"
#include "Core/UI/Layout/AnchorManager.h"
#include "Core/UI/Notices/NoticeActionPriorities.h"
#include "Core/UI/Notices/NoticeDisplayAction.h"
#include "Core/UI/Notices/TextNoticeModel.h"
#include "Core/UI/Tooltips/TooltipController.h"
#include "Core/UI/Tooltips/TooltipModel.h"
#include "Core/UI/Windows/AlertWindowModel.h"
#include "Core/UI/Windows/WindowManager.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Container/Container.h"
#include "Engine/Device/DataFolder.h"
#include "Engine/Device/Network.h"
#include "Engine/Host/EngineHost.h"
#include "Engine/Input/Input.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Prefs/Preferences.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/Sdk/AdMediation.h"
#include "Engine/Sdk/AnalyticsSdk.h"
#include "Engine/Sdk/AttributionSdk.h"
#include "Engine/Sdk/CrashReporter.h"
#include "Engine/Testing/ScratchFolder.h"
#include "Game/Battlepass/BattlepassGlobalModel.h"
#include "Game/CoreKernel/FeatureUnlock/FeatureUnlockManager.h"
#include "Game/Interface/Progression/IProgressionManager.h"
#include "Game/Player/PlayerManager.h"
#include "Game/Player/UI/PlayerWindowModel.h"
#include "Game/Progression/ProgressionAdmin.h"
#include "Game/Progression/RequirementCoreLevel.h"
#include "Game/Quit/QuitManager.h"

using Core::Events::ApplicationEventSignal;

// Follows one long session through a single game, so the order of the parts matters: each part
// leaves its windows closed and the error log empty for the next one.
TEST(StartupTest, TheGameStartsFromTheLauncherToItsFirstStateAndKeepsTheProfile) {
    namespace fs = std::filesystem;
    // The folder is emptied first, because the checks below describe a new player: 500 coins, the
    // first level and a generated nickname. A profile left by an earlier run would change them.
    fs::path data = Engine::Testing::ScratchFolder() / "data";
    fs::remove_all(data);
    fs::create_directories(data);
    // The path has to be set before the game is built, so that the profile is read from and
    // written to the scratch folder.
    Engine::Device::DataFolder::SetPath(data);

    Engine::Runtime::TestLoop loop;
    // The scene manager is a single instance shared by all tests of the process, so objects left
    // by an earlier test are cleared before the game is built.
    Engine::Scene::SceneManager::Instance().Reset();
    auto host = Apps::Game::Composition::Testing::ShippedHost();
    // The capture begins before the game is built, since the checks below look for lines that are
    // written while it loads.
    Engine::Log::LogCapture log;
    // The game plays through the host's audio system. That lets the test count the mixer's voices
    // near the end.
    auto game = Apps::Game::Composition::GameComposition::Build(nullptr, host->Audio());
    game->Start();
    ASSERT_TRUE(loop.StepUntil([&] { return game->Started(); })) << "the start sequence did not end";
    // Comparing the whole list fixes the order and also catches an event that is missing or raised
    // twice.
    EXPECT_EQ(game->ApplicationEvents(),
              (std::vector<std::string>{ApplicationEventSignal::INITIAL, ApplicationEventSignal::STARTUP,
                                        ApplicationEventSignal::SETUPED, ApplicationEventSignal::STARTED}));
    EXPECT_TRUE(log.Contains("[Loading] ProfileLoader: success!"));
    // The start grants Items, and the new profile holds its initial coins.
    EXPECT_TRUE(game->Project()->Resolve<Core::Interface::Setup::ISetupManager>()->IsReady(
        Core::Interface::Setup::SetupID::Items));
    auto items = game->Project()->Resolve<Core::Items::ItemManager>();
    const auto coins = game->Project()->Resolve<Core::Items::ItemConfig>()->Soft;
    EXPECT_EQ(coins.AssetName(), "Coins");
    // The amount is exact, so initial coins granted twice would fail as well as none at all.
    EXPECT_EQ(items->Get<Core::Items::ConsumablePack>(coins)->Amount(), 500);
    // The test drops its share of the service when it is done with it, so this pointer does not
    // keep the item manager alive after the shutdown.
    items.reset();
    EXPECT_TRUE(log.Contains("[GameState] CoreState: Enter"));
    // The first state (the first level) spawns its views, its HUD among them, through its
    // own pool, without a complaint.
    auto ui = game->Project()->Resolve<Core::UI::UIManager>();
    ASSERT_NE(ui->Pool(), nullptr);
    EXPECT_NE(ui->GetCanvasTransform(Core::Interface::UI::UILayer::UI), nullptr);
    EXPECT_NE(ui->GetCanvasTransform(Core::Interface::UI::UILayer::Overlay), nullptr);
    // The boot screen must no longer be registered once the first state shows, or it would still
    // lie over everything opened below.
    EXPECT_EQ(ui->Registered(typeid(Core::Transitions::InitialLoadingScreen)), nullptr)
        << "the boot screen has hidden and left";
    // No error line may have been written since the capture began. The check is repeated after the
    // later parts, so a failure points to the part that caused it.
    EXPECT_TRUE(log.Texts(Engine::Log::Level::Error).empty());
    // Input comes back once the first state shows.
    EXPECT_EQ(Core::Common::EventSystemContainer::Instance()->Counter(), 0);
    // The desktop has no vibrator: haptics stay unavailable and the switch reads off.
    auto haptics = game->Project()->Resolve<Core::Interface::Haptic::IHapticManager>();
    EXPECT_FALSE(haptics->IsAvailable());
    EXPECT_FALSE(haptics->Enabled());
    EXPECT_TRUE(log.Contains("[Haptic] hasn't vibrator"));
    // Its cheats are bound in an admin build only, and offer nothing without a vibrator.
    auto providers = game->Project()->ResolveAll<Core::Admin::ICheatProvider>();
    // The providers are known only by their interface, so the concrete class is found by a cast
    // that gives null for all the others.
    auto hapticCheats = std::find_if(providers.begin(), providers.end(), [](const auto& provider) {
        return std::dynamic_pointer_cast<Core::Haptic::HapticAdmin>(provider) != nullptr;
    });
    // Two booleans are compared: the provider must be there in an admin build and must be absent
    // in any other. An assertion for presence alone would fail in a player's build.
    ASSERT_EQ(hapticCheats != providers.end(), Core::Common::Constants::Admin());
    EXPECT_EQ(std::any_of(providers.begin(), providers.end(),
                          [](const auto& provider) {
                              return std::dynamic_pointer_cast<Core::Items::ItemsAdmin>(provider) != nullptr;
                          }),
              Core::Common::Constants::Admin());
    // In a player's build the search ended at the end iterator, which must not be dereferenced.
    if (hapticCheats != providers.end()) {
        EXPECT_TRUE((*hapticCheats)->Cheats().empty());
    }

    // A notice queued for the deferred popups runs in the first state and hides by itself.
    auto notice = std::make_shared<Core::UI::NoticeDisplayAction<Core::UI::TextNoticeModel>>(
        std::make_shared<Core::UI::TextNoticeModel>("loading_hint_1"));
    // The test keeps its own pointer to the queued action, so it can watch the completion and read
    // the model after the queue is done with it.
    game->Project()->Resolve<Core::Interface::ActionQueue::IActionQueue>()->Enqueue(
        Core::UI::NoticeActionPriorities::NoticeRuntimeDisplay, notice);
    // Ending is not succeeding: a completion can also end in failure, so the wait is followed by
    // separate checks of the action and of the model's hiding.
    ASSERT_TRUE(loop.StepUntil([&] { return notice->Completion().IsCompleted(); }));
    EXPECT_TRUE(notice->Completion().IsCompletedSuccessfully());
    EXPECT_TRUE(notice->Model()->HideCompletion().IsCompletedSuccessfully());
    // This line would show that the priority used above is unknown to the queue's configuration,
    // even if the action itself ran.
    EXPECT_FALSE(log.Contains("[ActionQueue] Enqueue: Action Priority is not defined for"));
    EXPECT_TRUE(log.Texts(Engine::Log::Level::Error).empty());

    // A window queued through the window manager opens in the first state and closes.
    auto windows = game->Project()->Resolve<Core::UI::WindowManager>();
    auto alert = std::make_shared<Core::UI::AlertWindowModel>("alert.title", "alert.text");
    windows->Show(alert);
    ASSERT_TRUE(loop.StepUntil([&] { return alert->ShowCompletion().IsCompleted(); }));
    EXPECT_TRUE(alert->ShowCompletion().IsCompletedSuccessfully());
    windows->Hide(alert);
    ASSERT_TRUE(loop.StepUntil([&] { return alert->HideCompletion().IsCompleted(); }));
    EXPECT_TRUE(alert->HideCompletion().IsCompletedSuccessfully());
    // The window was hidden from outside and no button was pressed, so the result has to read as a
    // cancel and not as a consent.
    EXPECT_EQ(alert->Result, Core::UI::AlertResult::Cancel);
    EXPECT_FALSE(log.Contains("[ActionQueue] Enqueue: Action Priority is not defined for"));
    EXPECT_TRUE(log.Texts(Engine::Log::Level::Error).empty());
    windows.reset();

    // F12 opens the cheat panel over the first state in an admin build, and nothing otherwise.
    auto pressF12 = [&] {
        // Press and release go into separate frames, each followed by a step. The release leaves
        // the key up, so the next call counts as a new press.
        auto& keys = Engine::Input::Input::Instance();
        keys.Enqueue(Engine::Input::InputEvent::KeyPress(Engine::Input::Key::F12));
        loop.Step();
        keys.Enqueue(Engine::Input::InputEvent::KeyRelease(Engine::Input::Key::F12));
        loop.Step();
    };
    pressF12();
    // In a player's build the controller is not bound, so the resolving call that may return null
    // is used. Its answer is then compared with the kind of build.
    auto cheats = game->Project()->TryResolve<Core::Admin::Panel::CheatPanelController>();
    ASSERT_EQ(cheats != nullptr, Core::Common::Constants::Admin());
    ASSERT_NE(game->StateContainer(), nullptr);
    // The state has a container of its own, which could offer cheats even when the project's does
    // not, so it is checked separately.
    EXPECT_EQ(game->StateContainer()->HasBinding<Core::Admin::ICheatProvider>(),
              Core::Common::Constants::Admin())
        << "no cheat is offered in a player's build";
    if (cheats) {
        ASSERT_TRUE(cheats->IsOpen());
        // The panel is held by this pointer, so its hide completion can still be read after the
        // second key press has closed it.
        auto panel = cheats->Current();
        ASSERT_TRUE(loop.StepUntil([&] { return panel->ShowCompletion().IsCompleted(); }));
        EXPECT_TRUE(panel->ShowCompletion().IsCompletedSuccessfully());
        EXPECT_FALSE(panel->Lists().empty()) << "the items' cheats";
        // The level's own lists come from its scene container, each once, beside the
        // application's.
        std::vector<std::string> headers;
        for (const auto& list : panel->Lists()) headers.push_back(list.Header());
        // The count has to be exactly one: 0 means that a container's list was not picked up, and
        // 2 that it was added twice.
        for (const char* header : {"Core", "GOALS"})
            EXPECT_EQ(std::count(headers.begin(), headers.end(), header), 1) << header;
        EXPECT_FALSE(panel->Console().empty()) << "the start-up's log lines from the debug console";
        pressF12();
        ASSERT_TRUE(loop.StepUntil([&] { return panel->HideCompletion().IsCompleted(); }));
        EXPECT_TRUE(panel->HideCompletion().IsCompletedSuccessfully());
    } else {
        // The key was pressed in this build too, and it must not have created a panel object in
        // the scene.
        EXPECT_EQ(Engine::Scene::GameObject::Find("CheatPanel"), nullptr);
    }
    cheats.reset();
    EXPECT_TRUE(log.Texts(Engine::Log::Level::Error).empty());

    // The feature unlock answers (this test loads no catalog, so its settings are empty) and
    // the requirement checkers are made.
    auto unlocks = game->Project()->Resolve<Game::CoreKernel::FeatureUnlock::FeatureUnlockManager>();
    // With no settings loaded, an unknown feature has to be answered with no instead of an error.
    // The error log is checked again further down.
    EXPECT_FALSE(unlocks->ShouldBeUnlocked("trick_slowdown"));
    auto checker = game->Project()->Resolve<Core::Requirements::RequirementChecker>();
    // Checkers are looked up by the type of the requirement, so null here would mean that no
    // checker was registered for that type.
    EXPECT_NE(checker->Find(typeid(Game::Progression::RequirementCoreLevel)), nullptr);
    EXPECT_NE(checker->Find(typeid(Core::Requirements::RequirementAND)), nullptr);
    unlocks.reset();
    checker.reset();

    // The HUD, widget, anchor and tooltip services and the cache are installed; a text
    // tooltip opens over the first state and closes again.
    EXPECT_NE(std::dynamic_pointer_cast<Core::UI::HUDManager>(
                  game->Project()->Resolve<Core::Interface::GameState::IHUDManager>()),
              nullptr);
    // The neighbouring services are resolved through an interface and cast to the expected class,
    // which shows which implementation is bound. This one is bound under its own class, so being
    // there is enough.
    EXPECT_NE(game->Project()->Resolve<Core::UI::WidgetManager>(), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<::Game::Quit::QuitManager>(
                  game->Project()->Resolve<Core::Interface::Quit::IQuitManager>()),
              nullptr)
        << "the HUD's back key asks before quitting";
    EXPECT_TRUE(game->Project()->HasBinding<Core::UI::IWindowWidgets>());
    const auto states = game->Project()->ResolveAll<Core::Interface::GameState::IGameStateContainer>();
    EXPECT_TRUE(std::any_of(states.begin(), states.end(), [](const auto& state) {
        return std::dynamic_pointer_cast<Core::UI::AnchorManager>(state) != nullptr;
    })) << "the anchor registry empties with every state change";
    EXPECT_NE(game->Project()->Resolve<Core::Cache::CacheManager>(), nullptr);
    // From here on the number of errors is compared and not the list with empty, so the check
    // after the tooltip speaks only for what the tooltip did.
    const auto errorsBefore = log.Texts(Engine::Log::Level::Error).size();
    auto tooltips = game->Project()->Resolve<Core::UI::TooltipController>();
    // The tooltip needs something to point at, so the test puts its own object on the UI layer. It
    // is destroyed only after the tooltip has finished hiding, because the model was made with its
    // transform.
    auto target = Engine::Scene::GameObject::CreateUI(
        "TooltipTarget", ui->GetCanvasTransform(Core::Interface::UI::UILayer::UI)->GetGameObject());
    auto tooltip = Core::UI::TooltipModel::CreateTextTooltip(target->GetTransform(), "loading_hint_1");
    tooltips->Show(tooltip);
    ASSERT_TRUE(loop.StepUntil([&] { return tooltip->ShowCompletion().IsCompleted(); }));
    EXPECT_TRUE(tooltip->ShowCompletion().IsCompletedSuccessfully());
    tooltips->Hide();
    ASSERT_TRUE(loop.StepUntil([&] { return tooltip->HideCompletion().IsCompleted(); }));
    Engine::Scene::Destroy(target);
    EXPECT_EQ(log.Texts(Engine::Log::Level::Error).size(), errorsBefore);

    // The progression stands at the first level of the shipped list, and the level
    // condition reads it.
    auto progression = game->Project()->Resolve<Game::Interface::Progression::IProgressionManager>();
    EXPECT_EQ(progression->ActiveGroupID(), "base");
    // The progression counts from 0, while the analytics parameter checked below reads "1" for
    // this same first level.
    EXPECT_EQ(progression->GlobalLevelID(), 0);
    EXPECT_NE(progression->GetCurrentLevel(), nullptr);
    progression.reset();
    // The analytics parameter of the level follows the loaded progression.
    std::optional<std::string> globalLevel;
    // The call fills the variable and reports whether the key exists. The value is optional as
    // well, so a key without a value passes here and fails in the comparison after it.
    EXPECT_TRUE(game->Project()->Resolve<Core::Analytics::QAN>()->Parameters().TryGetValue("global_level",
                                                                                           globalLevel));
    EXPECT_EQ(globalLevel, std::optional<std::string>("1"));
    // The attribution SDK started with the shipped app token; the install's attribution (an
    // organic one from the stand-in) reaches the profile, and a level milestone the SDK.
    EXPECT_TRUE(game->Project()->Resolve<Core::Interface::Setup::ISetupManager>()->IsReady(
        Core::Interface::Setup::SetupID::Attribution));
    auto attributionSdk = game->Project()->Resolve<Engine::Sdk::AttributionSdk>();
    EXPECT_EQ(attributionSdk->Config().appToken, "q7x2m4kd9w1c");
    auto attribution = game->Project()
                           ->Resolve<Core::Interface::Profile::IProfileManager>()
                           ->Get<Core::Attribution::AttributionProfile>();
    // The attribution does not have to be there when the start ends, so the profile is polled,
    // with 120 as the limit of the wait.
    EXPECT_TRUE(loop.StepUntil([&] { return attribution->Network() == "Organic"; }, 120));
    EXPECT_EQ(attribution->Campaign(), "None");
    // The caller gives a readable milestone name and the SDK receives a token. The check therefore
    // covers the mapping between the two and not just the call.
    game->Project()->Resolve<Core::Attribution::IAttributionManager>()->Track("level_1");
    // Reading the last element of an empty list is undefined, so the list is asserted to hold
    // something first.
    ASSERT_FALSE(attributionSdk->TrackedEvents().empty());
    EXPECT_EQ(attributionSdk->TrackedEvents().back().token, "l01k3p");
    attributionSdk.reset();
    attribution.reset();
    const bool progressionCheats = std::any_of(providers.begin(), providers.end(), [](const auto& provider) {
        return std::dynamic_pointer_cast<Game::Progression::ProgressionAdmin>(provider) != nullptr;
    });
    EXPECT_EQ(progressionCheats, Core::Common::Constants::Admin());

    // A new player has a generated nickname that passes the name checks, and a first avatar.
    auto player = game->Project()->Resolve<Game::Player::PlayerManager>();
    EXPECT_FALSE(player->Nickname().empty());
    EXPECT_TRUE(player->ValidateNickname(player->Nickname())) << player->Nickname();
    // The profile is new, so an avatar with an identifier can only have been chosen by the game
    // and not by a player.
    EXPECT_TRUE(player->Avatar().HasGuid());
    player.reset();
    // The player window is not opened here. It is enough that a template is registered under its
    // address.
    EXPECT_TRUE(
        Engine::Scene::TemplateRegistry::Instance().Contains(Game::Player::UI::PlayerWindowModel::Address));

    EXPECT_TRUE(log.Contains("[Loading] AudioManager: success!"));
    // The first state's music loop plays on the host's mixer.
    ASSERT_TRUE(loop.StepUntil([&] { return host->Audio()->Backend().ActiveVoices() == 1; }));

    loop.StepFrames(5);
    // The quit event is raised before the shutdown, and the profile file is looked for after both.
    // The check thus covers the whole way out and does not depend on which of the two writes the
    // file.
    loop.Loop().Events().Quit.Invoke();
    game->Shutdown();
    EXPECT_TRUE(fs::exists(data / "Profile.json"));
    // The path is a process-wide setting, so it is put back for the tests that follow.
    Engine::Device::DataFolder::ResetPath();
}

// The ad start-up and the consent set-up never wait on the network or on the player: with
// no network the start grants their ids in order and still reaches the first state, and
// the game's placements are registered.
TEST(StartupTest, WithNoNetworkTheAdAndConsentSetupsStillLetTheGameStart) {
    namespace fs = std::filesystem;
    fs::path data = Engine::Testing::ScratchFolder() / "offline";
    fs::remove_all(data);
    fs::create_directories(data);
    Engine::Device::DataFolder::SetPath(data);
    // The override comes before the game is built, so the ad and consent steps find no network
    // from their first frame. It is process-wide as well and is lifted at the end of the test.
    Engine::Device::Network::SetOverride(Engine::Device::Reachability::NotReachable);

    Engine::Runtime::TestLoop loop;
    Engine::Scene::SceneManager::Instance().Reset();
    auto host = Apps::Game::Composition::Testing::ShippedHost();
    Engine::Log::LogCapture log;
    auto game = Apps::Game::Composition::GameComposition::Build(nullptr, host->Audio());
    game->Start();
    ASSERT_TRUE(loop.StepUntil([&] { return game->Started(); })) << "the start sequence did not end";
    EXPECT_TRUE(log.Contains("[Loading] MediationLoader: success!"));
    EXPECT_TRUE(log.Contains("[Loading] GDPRManager: success!"));
    auto setups = game->Project()->Resolve<Core::Interface::Setup::ISetupManager>();
    using Core::Interface::Setup::SetupID;
    // All three ids are asked for at once, so a single one that is not granted fails the check.
    EXPECT_TRUE(setups->IsReady({SetupID::Consent, SetupID::Advert, SetupID::GDPR}));
    // The lines are copied once, so the positions compared below are taken from the same list.
    const auto lines = log.Lines();
    // Gives the index of the first line that begins with the text; searching backwards from
    // position 0 can match only at the start. A text that is not found gives the number of lines,
    // so with 40 lines it counts as 40, later than every real line.
    auto at = [&](const std::string& text) {
        return std::find_if(lines.begin(), lines.end(),
                            [&](const auto& line) { return line.text.rfind(text, 0) == 0; }) -
               lines.begin();
    };
    // The order is checked by comparing positions. A missing line on the left of the comparison
    // fails too, since its index is the largest possible.
    EXPECT_LT(at("[Loading] AudioManager: success!"), at("[Loading] MediationLoader: success!"));
    EXPECT_LT(at("[Loading] MediationLoader: success!"), at("[Loading] GDPRManager: success!"));

    auto adverts = game->Project()->Resolve<Core::Interface::Advert::IAdvertManager>();
    for (const char* id :
         {"rewarded_level_reward", "rewarded_level_revive", "rewarded_field_ad", "rewarded_trick_slowdown",
          "inter_level_win", "inter_level_loss", "inter_level_retry", "inter_level_exit"}) {
        // The pointer starts as null and is filled by the lookup. The failed expectation does not
        // end the loop, so the null check below lets the remaining ids be tested.
        std::shared_ptr<Core::Interface::Advert::IAdvertPlacement> placement;
        EXPECT_TRUE(adverts->TryGetPlacement(id, placement)) << id;
        // The status starts as unknown, so reading offline afterwards shows that the readiness
        // call wrote its reason and did not merely return false.
        Core::Interface::Advert::AdvertStatus status = Core::Interface::Advert::AdvertStatus::Unknown;
        if (placement) {
            EXPECT_FALSE(placement->IsReady(status)) << id;
            EXPECT_EQ(status, Core::Interface::Advert::AdvertStatus::Offline) << id;
        }
    }
    adverts.reset();
    setups.reset();
    game->Shutdown();
    // An empty value removes the override, so later tests see the real state of the network again.
    Engine::Device::Network::SetOverride(std::nullopt);
    Engine::Device::DataFolder::ResetPath();
}

using Apps::Game::Composition::Testing::ServerRun;
using Apps::Game::Composition::Testing::ShippedServersOn;

// Under the staging addresses the game asks the development server for its live-ops manifest
// at start and installs it; under the production addresses, empty in the shipped
// configuration, it sends nothing.
TEST(StartupTest, UnderStagingTheGameLoadsTheManifestOfTheDevelopmentServer) {
    // The server is created before the composed game and therefore destroyed after it, so it can
    // answer for as long as the game lives.
    Apps::Game::Composition::Testing::ServerRun run("staging");
    // The port is asked of the running server and passed into the addresses, so the game reaches
    // this test's server.
    const int port = run.server->Port();
    Apps::Game::Composition::Testing::ComposedGame composed(
        "staging", nullptr, [&] { return Apps::Game::Composition::Testing::ShippedServersOn(port, true); });
    auto& loop = composed.loop;
    ASSERT_TRUE(loop.StepUntil([&] { return composed.game->Started(); })) << "the start sequence did not end";
    auto liveOps = composed.Get<Core::Quorrel::QuorrelManager>();
    EXPECT_TRUE(liveOps->IsActive());
    ASSERT_TRUE(loop.StepUntil([&] {
        // The campaigns can be absent or an empty list before the manifest has been installed, so
        // both cases keep the wait going.
        const auto& campaigns = liveOps->Manifest()->LoadableCampaigns();
        return campaigns && !campaigns->empty();
    })) << "the manifest was not installed";
    // The address comes out of the installed manifest, so a match with this server's own address
    // shows that the manifest is the one it served.
    EXPECT_EQ(liveOps->Manifest()->CDN(), run.server->Url("/cdn"));
    // Every fixture campaign has its feature: the season pass and the tournament run.
    EXPECT_TRUE(loop.StepUntil([&] {
        return composed.Get<::Game::Battlepass::BattlepassGlobalManager>()->Model() != nullptr;
    })) << "the fixture's season pass did not run";
    // A campaign type that no feature handles is reported in the log and does not stop the start,
    // so only the missing line shows that it was taken up.
    EXPECT_EQ(composed.log.Count("[LC] season_pass_1 - SeasonPass isn't supported!"), 0);
    EXPECT_EQ(composed.log.Count("[LC] tournament_weekly_1 - Tournament isn't supported!"), 0);
    // The environment named is the build's ("production" outside admin builds).
    const auto texts = composed.log.Texts();
    // Only the beginning and the end of the line are compared, because the environment's name
    // between them depends on the build. The ending is the HTTP status of a successful answer.
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& line) {
        return line.starts_with("[DevServer] POST /liveops/manifest?environment=") && line.ends_with(" 200");
    }));
    // The preferences are opened anew on the data folder, so the check looks at what was stored
    // there and not at a value the game holds in memory.
    EXPECT_FALSE(Engine::Prefs::Preferences(Engine::Device::DataFolder::Path())
                     .HasKey(Core::Quorrel::ServerConfig::KEY))
        << "the run's environment is not stored";

    // The start's analytics reach the collector: the device line, then the first session.
    const auto batches = Engine::Testing::ScratchFolder() / "staging-server" / "analytics.jsonl";
    // Reads the server's file from the start on each call, because more batches can arrive between
    // two calls. A file that does not exist yet gives an empty list, so the wait below simply goes
    // on.
    auto received = [&] {
        std::ifstream in(batches);
        std::vector<std::string> lines;
        // Each line of the file is a JSON document of its own with an array of analytics lines.
        // Two batches of 3 and 2 lines give a flat list of 5, in the order they were received.
        for (std::string batch; std::getline(in, batch);) {
            const auto document = nlohmann::json::parse(batch);
            for (const auto& line : document.at("lines")) lines.push_back(line.get<std::string>());
        }
        return lines;
    };
    // Looks for a fragment anywhere in a line, since a line carries many parameters whose values
    // differ from run to run.
    auto has = [&](const std::string& fragment) {
        const auto lines = received();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(fragment) != std::string::npos; });
    };
    // Once the session has been found the list holds at least one line, so reading its first
    // element below is valid.
    ASSERT_TRUE(loop.StepUntil([&] { return has("#is#event=session_start#is#"); }))
        << "no session reached the collector";
    // The device line has to be the very first, ahead of the session, so the front of the list is
    // checked and not just any line.
    const auto lines = received();
    EXPECT_TRUE(lines.front().starts_with("qan_g_seed=")) << lines.front();
    EXPECT_NE(lines.front().find("#is#qan_a_id=1#is#eventType=updateUserInfo#is#platform="),
              std::string::npos);
    EXPECT_EQ(composed.log.Count("[QAN] Service NOT available"), 0);
}

// The counterpart of the staging test: the same server runs, but the game gets the production
// addresses. The test also covers the crash reporter and the analytics SDK, which must work
// without that server.
TEST(StartupTest, UnderProductionTheGameSendsNothing) {
    Apps::Game::Composition::Testing::ServerRun run("production");
    const int port = run.server->Port();
    Apps::Game::Composition::Testing::ComposedGame composed("production", nullptr, [&] {
        return Apps::Game::Composition::Testing::ShippedServersOn(port, false);
    });
    auto& loop = composed.loop;
    ASSERT_TRUE(loop.StepUntil([&] { return composed.game->Started(); })) << "the start sequence did not end";
    // The condition is never true, so the game runs on up to the limit of 120 and any late request
    // has time to show up in the log.
    loop.StepUntil([] { return false; }, 120);
    EXPECT_FALSE(composed.Get<Core::Quorrel::QuorrelManager>()->IsActive());
    // The server logs the requests it gets under this tag, as the staging test relies on, so no
    // such line means that the game sent it nothing.
    EXPECT_EQ(composed.log.Count("[DevServer]"), 0);
    // The crash reporter runs under the shipped config of the build, and a report that
    // passes carries the time since start.
    const auto reporter = Core::Diagnostics::Diagnostics::Instance()->Reporter();
    const auto options = composed.Get<Core::Diagnostics::ICrashReportOptionsConfiguration>();
    // The name of the configuration is put together from the reporter's environment, so
    // "production" would have to give "CrashReportConfig_production". It shows that options and
    // reporter belong to the same build.
    EXPECT_EQ(options->ConfigID(), "CrashReportConfig_" + reporter->Options().environment);
    EXPECT_EQ(reporter->Options().maxBreadcrumbs, Core::Common::Constants::Admin() ? 100 : 50);
    // The answer is asserted first because the next line reads the last sent event, which needs at
    // least one to exist.
    ASSERT_FALSE(reporter->CaptureMessage("from the test").empty());
    EXPECT_TRUE(reporter->SentEvents().back().tags.contains("Game.Startup.Gametime"));
    // The analytics SDK runs under the player's id and hears of every paid impression.
    auto setups = composed.Get<Core::Interface::Setup::ISetupManager>();
    // This set-up may finish after the game has started, so it is waited for on its own, with a
    // larger limit than the idle run above.
    ASSERT_TRUE(
        loop.StepUntil([&] { return setups->IsReady(Core::Interface::Setup::SetupID::AnalyticsSdk); }, 600));
    auto sdk = composed.Get<Engine::Sdk::AnalyticsSdk>();
    EXPECT_TRUE(sdk->CollectionEnabled());
    EXPECT_FALSE(sdk->UserId().empty());
    // The impression is filled in by hand and raised on the mediation's event, so no ad has to be
    // loaded or shown for the revenue path to be tested.
    Engine::Sdk::AdInfo paid;
    paid.adUnitId = "unit";
    paid.revenue = 0.01;
    composed.Get<Engine::Sdk::AdMediation>()->OnAdRevenuePaid.Invoke(paid);
    // Exactly one event is expected for one impression: 0 would mean that nobody listens, and 2
    // that the revenue is reported twice.
    EXPECT_EQ(sdk->EventsNamed("ad_impression").size(), 1u);
    // The shipped production rows name no collector: analytics keeps its events and writes
    // no queue.
    EXPECT_EQ(composed.log.Count("[QAN] Service NOT available: server URL is not setuped!"), 1);
    EXPECT_FALSE(composed.Get<Core::Analytics::QAN>()->Service());
    // Both files are looked for in the data folder after the run, so a queue that was written
    // without a collector to send it to would be found here.
    EXPECT_FALSE(std::filesystem::exists(Engine::Device::DataFolder::Path() / "Queue.0.txt"));
    EXPECT_FALSE(std::filesystem::exists(Engine::Device::DataFolder::Path() / "QAN.json"));
}
