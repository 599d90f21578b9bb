// The game killed while a level runs: the next start has lost the life that was in play and
// enters the state the starter picks. A real kill of a forked game, so it is labelled slow.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "Apps/Game/Composition/GameComposition.h"
#include "Apps/Game/Composition/Tests/ShippedHost.h"
#include "Core/Persistence/WorkerThreads.h"
#include "Core/Profile/ProfileManager.h"
#include "Engine/Container/Container.h"
#include "Engine/Device/DataFolder.h"
#include "Engine/Host/EngineHost.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Testing/ScratchFolder.h"
#include "Game/Interface/Progression/IProgressionManager.h"
#include "Game/Lives/LivesManager.h"
#include "Game/Quillon/Manager/QuillonGameplayManager.h"

namespace {

namespace fs = std::filesystem;
using Apps::Game::Composition::GameComposition;

std::shared_ptr<GameComposition> StartGame(Engine::Runtime::TestLoop& loop,
                                           std::unique_ptr<Engine::Host::EngineHost>& host) {
    Engine::Scene::SceneManager::Instance().Reset();
    host = Apps::Game::Composition::Testing::ShippedHost();
    auto game = GameComposition::Build(nullptr, host->Audio());
    game->Start();
    if (!loop.StepUntil([&] { return game->Started(); })) return nullptr;
    return game;
}

bool LevelRunning(const GameComposition& game) {
    auto scene = game.StateContainer();
    auto gameplay = scene ? scene->TryResolve<::Game::Quillon::QuillonGameplayManager>() : nullptr;
    return gameplay && gameplay->IsStarted() && !game.InTransition();
}

// Plays into the first level, lets the profile save the life in play, reports on the pipe and
// waits to be killed.
[[noreturn]] void PlayUntilKilled(int report) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    Engine::Runtime::TestLoop loop;
    std::unique_ptr<Engine::Host::EngineHost> host;
    auto game = StartGame(loop, host);
    if (!game || !loop.StepUntil([&] { return LevelRunning(*game); })) ::_exit(3);
    if (game->Project()->Resolve<::Game::Lives::LivesManager>()->HasTransientLives() == false) ::_exit(4);
    // The life in play is saved on the save thread: let a running save end, step the frame that
    // starts the next one and wait for that save.
    auto profile = game->Project()->Resolve<Core::Profile::ProfileManager>();
    profile->JoinSaveThread();
    loop.Step();
    profile->JoinSaveThread();
    const int done = 1;
    if (::write(report, &done, sizeof done) != sizeof done) ::_exit(5);
    for (;;) ::pause();
}

TEST(LevelKillTest, AGameKilledInALevelLosesTheLifeInPlayAndStartsInTheLevelAgain) {
    const fs::path data = Engine::Testing::ScratchFolder() / "killed";
    fs::remove_all(data);
    fs::create_directories(data);
    Engine::Device::DataFolder::SetPath(data);

    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    std::fflush(nullptr);
    // The child gets only this thread: the file workers earlier tests' saves ran on are joined
    // first, as ChildProcess does.
    Core::Persistence::WorkerThreads::Shared().JoinAll();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(fds[0]);
        PlayUntilKilled(fds[1]);
    }
    ::close(fds[1]);
    pollfd ready{fds[0], POLLIN, 0};
    const bool reported = ::poll(&ready, 1, 120'000) == 1;
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(fds[0]);
    ASSERT_TRUE(reported) << "the child did not reach its level, status " << status;
    ASSERT_TRUE(WIFSIGNALED(status));

    Engine::Runtime::TestLoop loop;
    std::unique_ptr<Engine::Host::EngineHost> host;
    auto game = StartGame(loop, host);
    ASSERT_NE(game, nullptr);
    auto lives = game->Project()->Resolve<::Game::Lives::LivesManager>();
    ASSERT_TRUE(loop.StepUntil([&] { return LevelRunning(*game); }));
    EXPECT_EQ(game->StateName(), "CoreState") << "below the home threshold the start enters the level";
    EXPECT_EQ(
        game->Project()->Resolve<::Game::Interface::Progression::IProgressionManager>()->GlobalLevelID(), 0);
    // Five at the first start: one lost with the killed run, one in play in this level.
    EXPECT_TRUE(lives->HasTransientLives());
    EXPECT_EQ(lives->CurrentLives(), lives->MaximumLives() - 1);
    lives.reset();
    loop.Loop().Events().Quit.Invoke();
    game->Shutdown();
    Engine::Device::DataFolder::ResetPath();
}

}  // namespace
