#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "Apps/Game/Composition/GameComposition.h"
#include "Core/Admin/ICheatProvider.h"
#include "Core/Admin/Panel/CheatPanelController.h"
#include "Core/Admin/Panel/CheatPanelModel.h"
#include "Core/Cache/CacheManager.h"
#include "Core/Common/Device/Constants.h"
#include "Core/Common/Scene/EventSystemContainer.h"
#include "Core/Events/ApplicationEventSignal.h"
#include "Core/Haptic/HapticAdmin.h"
#include "Core/Interface/ActionQueue/IActionQueue.h"
#include "Core/Interface/Haptic/IHapticManager.h"
#include "Core/Interface/Setup/ISetupManager.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemConfig.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/ItemsAdmin.h"
#include "Core/Requirements/RequirementAND.h"
#include "Core/Requirements/RequirementChecker.h"
#include "Core/Transitions/InitialLoadingScreen.h"
#include "Core/UI/AlertWindowModel.h"
#include "Core/UI/AnchorManager.h"
#include "Core/UI/HUDManager.h"
#include "Core/UI/NoticeActionPriorities.h"
#include "Core/UI/NoticeDisplayAction.h"
#include "Core/UI/TextNoticeModel.h"
#include "Core/UI/TooltipController.h"
#include "Core/UI/TooltipModel.h"
#include "Core/UI/UIManager.h"
#include "Core/UI/WidgetManager.h"
#include "Core/UI/WindowManager.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Container/Container.h"
#include "Engine/Device/DataFolder.h"
#include "Engine/Host/EngineHost.h"
#include "Engine/Input/Input.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Testing/ScratchFolder.h"
#include "Game/CoreKernel/FeatureUnlock/FeatureUnlockManager.h"
#include "Game/Progression/RequirementCoreLevel.h"

using Core::Events::ApplicationEventSignal;

TEST(StartupTest, TheGameStartsFromTheLauncherToItsFirstStateAndKeepsTheProfile) {
    namespace fs = std::filesystem;
    fs::path data = Engine::Testing::ScratchFolder() / "data";
    fs::remove_all(data);
    fs::create_directories(data);
    Engine::Device::DataFolder::SetPath(data);

    Engine::Runtime::TestLoop loop;
    Engine::Scene::SceneManager::Instance().Reset();
    Engine::Host::HostOptions options;
    options.headless = true;
    // The shipped content, as the game mounts it.
    options.contentFolder = (fs::path(GAME_SOURCE_DIR) / "Content").string();
    auto host = Engine::Host::EngineHost::Create(options);
    Engine::Log::LogCapture log;
    auto game = Apps::Game::Composition::GameComposition::Build(nullptr, host->Audio());
    game->Start();
    ASSERT_TRUE(loop.StepUntil([&] { return game->Started(); }, 2000)) << "the start sequence did not end";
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
    EXPECT_EQ(items->Get<Core::Items::ConsumablePack>(coins)->Amount(), 500);
    items.reset();
    EXPECT_TRUE(log.Contains("[GameState] EmptyState: Enter"));
    // The first state's scene spawns its views through its own pool; it names no HUD and
    // so shows none, without a complaint.
    auto ui = game->Project()->Resolve<Core::UI::UIManager>();
    ASSERT_NE(ui->Pool(), nullptr);
    EXPECT_NE(ui->GetCanvasTransform(Core::Interface::UI::UILayer::UI), nullptr);
    EXPECT_NE(ui->GetCanvasTransform(Core::Interface::UI::UILayer::Overlay), nullptr);
    EXPECT_EQ(ui->Registered(typeid(Core::Transitions::InitialLoadingScreen)), nullptr)
        << "the boot screen has hidden and left";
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
    auto hapticCheats = std::find_if(providers.begin(), providers.end(), [](const auto& provider) {
        return std::dynamic_pointer_cast<Core::Haptic::HapticAdmin>(provider) != nullptr;
    });
    ASSERT_EQ(hapticCheats != providers.end(), Core::Common::Constants::Admin());
    EXPECT_EQ(std::any_of(providers.begin(), providers.end(),
                          [](const auto& provider) {
                              return std::dynamic_pointer_cast<Core::Items::ItemsAdmin>(provider) != nullptr;
                          }),
              Core::Common::Constants::Admin());
    if (hapticCheats != providers.end()) {
        EXPECT_TRUE((*hapticCheats)->Cheats().empty());
    }

    // A notice queued for the deferred popups runs in the first state and hides by itself.
    auto notice = std::make_shared<Core::UI::NoticeDisplayAction<Core::UI::TextNoticeModel>>(
        std::make_shared<Core::UI::TextNoticeModel>("loading_hint_1"));
    game->Project()->Resolve<Core::Interface::ActionQueue::IActionQueue>()->Enqueue(
        Core::UI::NoticeActionPriorities::NoticeRuntimeDisplay, notice);
    ASSERT_TRUE(loop.StepUntil([&] { return notice->Completion().IsCompleted(); }, 600));
    EXPECT_TRUE(notice->Completion().IsCompletedSuccessfully());
    EXPECT_TRUE(notice->Model()->HideCompletion().IsCompletedSuccessfully());
    EXPECT_FALSE(log.Contains("[ActionQueue] Enqueue: Action Priority is not defined for"));
    EXPECT_TRUE(log.Texts(Engine::Log::Level::Error).empty());

    // A window queued through the window manager opens in the first state and closes.
    auto windows = game->Project()->Resolve<Core::UI::WindowManager>();
    auto alert = std::make_shared<Core::UI::AlertWindowModel>("alert.title", "alert.text");
    windows->Show(alert);
    ASSERT_TRUE(loop.StepUntil([&] { return alert->ShowCompletion().IsCompleted(); }, 600));
    EXPECT_TRUE(alert->ShowCompletion().IsCompletedSuccessfully());
    windows->Hide(alert);
    ASSERT_TRUE(loop.StepUntil([&] { return alert->HideCompletion().IsCompleted(); }, 600));
    EXPECT_TRUE(alert->HideCompletion().IsCompletedSuccessfully());
    EXPECT_EQ(alert->Result, Core::UI::AlertResult::Cancel);
    EXPECT_FALSE(log.Contains("[ActionQueue] Enqueue: Action Priority is not defined for"));
    EXPECT_TRUE(log.Texts(Engine::Log::Level::Error).empty());
    windows.reset();

    // F12 opens the cheat panel over the first state in an admin build, and nothing otherwise.
    auto pressF12 = [&] {
        auto& keys = Engine::Input::Input::Instance();
        keys.Enqueue(Engine::Input::InputEvent::KeyPress(Engine::Input::Key::F12));
        loop.Step();
        keys.Enqueue(Engine::Input::InputEvent::KeyRelease(Engine::Input::Key::F12));
        loop.Step();
    };
    pressF12();
    auto cheats = game->Project()->TryResolve<Core::Admin::Panel::CheatPanelController>();
    ASSERT_EQ(cheats != nullptr, Core::Common::Constants::Admin());
    if (cheats) {
        ASSERT_TRUE(cheats->IsOpen());
        auto panel = cheats->Current();
        ASSERT_TRUE(loop.StepUntil([&] { return panel->ShowCompletion().IsCompleted(); }, 600));
        EXPECT_TRUE(panel->ShowCompletion().IsCompletedSuccessfully());
        EXPECT_FALSE(panel->Lists().empty()) << "the items' cheats";
        EXPECT_FALSE(panel->Console().empty()) << "the start-up's log lines from the debug console";
        pressF12();
        ASSERT_TRUE(loop.StepUntil([&] { return panel->HideCompletion().IsCompleted(); }, 600));
        EXPECT_TRUE(panel->HideCompletion().IsCompletedSuccessfully());
    } else {
        EXPECT_EQ(Engine::Scene::GameObject::Find("CheatPanel"), nullptr);
    }
    cheats.reset();
    EXPECT_TRUE(log.Texts(Engine::Log::Level::Error).empty());

    // The feature unlock answers (this test loads no catalog, so its settings are empty) and
    // the requirement checkers are made.
    auto unlocks = game->Project()->Resolve<Game::CoreKernel::FeatureUnlock::FeatureUnlockManager>();
    EXPECT_FALSE(unlocks->ShouldBeUnlocked("trick_slowdown"));
    auto checker = game->Project()->Resolve<Core::Requirements::RequirementChecker>();
    EXPECT_NE(checker->Find(typeid(Game::Progression::RequirementCoreLevel)), nullptr);
    EXPECT_NE(checker->Find(typeid(Core::Requirements::RequirementAND)), nullptr);
    unlocks.reset();
    checker.reset();

    // The HUD, widget, anchor and tooltip services and the cache are installed; a text
    // tooltip opens over the first state and closes again.
    EXPECT_NE(std::dynamic_pointer_cast<Core::UI::HUDManager>(
                  game->Project()->Resolve<Core::Interface::GameState::IHUDManager>()),
              nullptr);
    EXPECT_NE(game->Project()->Resolve<Core::UI::WidgetManager>(), nullptr);
    EXPECT_NE(game->Project()->Resolve<Core::UI::AnchorManager>(), nullptr);
    EXPECT_NE(game->Project()->Resolve<Core::Cache::CacheManager>(), nullptr);
    const auto errorsBefore = log.Texts(Engine::Log::Level::Error).size();
    auto tooltips = game->Project()->Resolve<Core::UI::TooltipController>();
    auto target = Engine::Scene::GameObject::CreateUI(
        "TooltipTarget", ui->GetCanvasTransform(Core::Interface::UI::UILayer::UI)->GetGameObject());
    auto tooltip = Core::UI::TooltipModel::CreateTextTooltip(target->GetTransform(), "loading_hint_1");
    tooltips->Show(tooltip);
    ASSERT_TRUE(loop.StepUntil([&] { return tooltip->ShowCompletion().IsCompleted(); }, 600));
    EXPECT_TRUE(tooltip->ShowCompletion().IsCompletedSuccessfully());
    tooltips->Hide();
    ASSERT_TRUE(loop.StepUntil([&] { return tooltip->HideCompletion().IsCompleted(); }, 600));
    Engine::Scene::Destroy(target);
    EXPECT_EQ(log.Texts(Engine::Log::Level::Error).size(), errorsBefore);

    EXPECT_TRUE(log.Contains("[Loading] AudioManager: success!"));
    // The first state's music loop plays on the host's mixer.
    ASSERT_TRUE(loop.StepUntil([&] { return host->Audio()->Backend().ActiveVoices() == 1; }, 200000));

    loop.StepFrames(5);
    loop.Loop().Events().Quit.Invoke();
    game->Shutdown();
    EXPECT_TRUE(fs::exists(data / "Profile.json"));
    Engine::Device::DataFolder::ResetPath();
}
