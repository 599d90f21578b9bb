#include <gtest/gtest.h>

#include <filesystem>

#include "Apps/Game/Composition/GameComposition.h"
#include "Core/Common/Scene/EventSystemContainer.h"
#include "Core/Events/ApplicationEventSignal.h"
#include "Core/Requirements/RequirementAND.h"
#include "Core/Requirements/RequirementChecker.h"
#include "Engine/Container/Container.h"
#include "Engine/Device/DataFolder.h"
#include "Engine/Host/EngineHost.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Runtime/TestLoop.h"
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
    auto host = Engine::Host::EngineHost::Create(options);
    Engine::Log::LogCapture log;
    auto game = Apps::Game::Composition::GameComposition::Build();
    game->Start();
    ASSERT_TRUE(loop.StepUntil([&] { return game->Started(); }, 2000)) << "the start sequence did not end";
    EXPECT_EQ(game->ApplicationEvents(),
              (std::vector<std::string>{ApplicationEventSignal::INITIAL, ApplicationEventSignal::STARTUP,
                                        ApplicationEventSignal::SETUPED, ApplicationEventSignal::STARTED}));
    EXPECT_TRUE(log.Contains("[Loading] ProfileLoader: success!"));
    EXPECT_TRUE(log.Contains("[GameState] EmptyState: Enter"));
    // Input comes back once the first state shows.
    EXPECT_EQ(Core::Common::EventSystemContainer::Instance()->Counter(), 0);

    // The feature unlock answers (this test loads no catalog, so its settings are empty) and
    // the requirement checkers are made.
    auto unlocks = game->Project()->Resolve<Game::CoreKernel::FeatureUnlock::FeatureUnlockManager>();
    EXPECT_FALSE(unlocks->ShouldBeUnlocked("trick_slowdown"));
    auto checker = game->Project()->Resolve<Core::Requirements::RequirementChecker>();
    EXPECT_NE(checker->Find(typeid(Game::Progression::RequirementCoreLevel)), nullptr);
    EXPECT_NE(checker->Find(typeid(Core::Requirements::RequirementAND)), nullptr);
    unlocks.reset();
    checker.reset();

    loop.StepFrames(5);
    loop.Loop().Events().Quit.Invoke();
    game->Shutdown();
    EXPECT_TRUE(fs::exists(data / "Profile.json"));
    Engine::Device::DataFolder::ResetPath();
}
