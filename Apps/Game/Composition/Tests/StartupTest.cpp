#include <gtest/gtest.h>

#include <filesystem>

#include "Apps/Game/Composition/GameComposition.h"
#include "Core/Common/Scene/EventSystemContainer.h"
#include "Core/Events/ApplicationEventSignal.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Device/DataFolder.h"
#include "Engine/Host/EngineHost.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Testing/ScratchFolder.h"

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
    EXPECT_TRUE(log.Contains("[GameState] EmptyState: Enter"));
    // Input comes back once the first state shows.
    EXPECT_EQ(Core::Common::EventSystemContainer::Instance()->Counter(), 0);

    EXPECT_TRUE(log.Contains("[Loading] AudioManager: success!"));
    // The first state's music loop plays on the host's mixer.
    ASSERT_TRUE(loop.StepUntil([&] { return host->Audio()->Backend().ActiveVoices() == 1; }, 200000));

    loop.StepFrames(5);
    loop.Loop().Events().Quit.Invoke();
    game->Shutdown();
    EXPECT_TRUE(fs::exists(data / "Profile.json"));
    Engine::Device::DataFolder::ResetPath();
}
