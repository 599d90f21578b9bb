// The game killed while the token walks to the new cell on the home map: the next start shows
// the token on the new cell without walking again. A real kill of a forked game, so it is
// labelled slow.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "Apps/Game/Composition/GameComposition.h"
#include "Apps/Game/Composition/Tests/ShippedHost.h"
#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Core/Profile/ProfileManager.h"
#include "Core/Testing/ChildProcess.h"
#include "Engine/Container/Container.h"
#include "Engine/Device/DataFolder.h"
#include "Engine/Host/EngineHost.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Testing/ScratchFolder.h"
#include "Game/Interface/GameFlow/IGameStateGateway.h"
#include "Game/Interface/Progression/IProgressionManager.h"
#include "Game/JourneyMeta/JourneyProfile.h"
#include "Game/JourneyMeta/View/BoardView.h"
#include "Game/JourneyMeta/View/CellView.h"
#include "Game/JourneyMeta/View/JourneyEvent.h"
#include "Game/JourneyMeta/View/TokenView.h"
#include "Game/JourneyMeta/View/ViewManager.h"

namespace {

namespace fs = std::filesystem;
using Apps::Game::Composition::GameComposition;

// The home map's level after the walk: the journey starts at 0 and the player has won ten.
constexpr int Won = 10;

class Arrivals final : public Engine::Container::IInjectable, public Core::Events::HandlesEvents<Arrivals> {
public:
    void Inject(Engine::Container::Injector&) override {}
    static void DeclareHandlers(Core::Events::HandlerTable<Arrivals>& table) {
        table.On(Game::JourneyMeta::View::JourneyEvent::LEVEL_CHANGE, &Arrivals::OnArrival, 0);
    }
    void OnArrival() { ++count; }
    int count = 0;
};

std::shared_ptr<GameComposition> StartGame(Engine::Runtime::TestLoop& loop,
                                           std::unique_ptr<Engine::Host::EngineHost>& host) {
    Engine::Scene::SceneManager::Instance().Reset();
    host = Apps::Game::Composition::Testing::ShippedHost();
    auto game = GameComposition::Build(nullptr, host->Audio());
    game->Start();
    if (!loop.StepUntil([&] { return game->Started(); })) return nullptr;
    return game;
}

std::shared_ptr<Game::JourneyMeta::View::ViewManager> HomeViews(const GameComposition& game) {
    if (game.StateName() != "MetaState" || game.InTransition()) return nullptr;
    auto scene = game.StateContainer();
    return scene ? scene->TryResolve<Game::JourneyMeta::View::ViewManager>() : nullptr;
}

int Stored(const GameComposition& game) {
    return game.Project()
        ->Resolve<Core::Interface::Profile::IProfileManager>()
        ->Get<Game::JourneyMeta::JourneyProfile>()
        ->CurrentLevel();
}

// Wins ten levels, goes home, reports once the walk has started and the level it walks to is
// on disk, and waits to be killed. A report of 0 means the walk had already ended.
[[noreturn]] void WalkUntilKilled(int report) {
    Engine::Runtime::TestLoop loop;
    std::unique_ptr<Engine::Host::EngineHost> host;
    auto game = StartGame(loop, host);
    if (!game) ::_exit(3);
    auto progression = game->Project()->Resolve<Game::Interface::Progression::IProgressionManager>();
    for (int level = 0; level < Won; ++level) progression->LevelWin(true);
    if (progression->GlobalLevelID() != Won) ::_exit(4);
    game->Project()->Resolve<Game::Interface::GameFlow::IGameStateGateway>()->EnterMeta();
    std::shared_ptr<Game::JourneyMeta::View::ViewManager> views;
    if (!loop.StepUntil([&] {
            views = HomeViews(*game);
            return views && views->Token() && !views->Token()->Shown();
        }))
        ::_exit(5);
    if (Stored(*game) != Won) ::_exit(6);
    // The change is saved at the next late tick, on the save thread: wait for that save.
    loop.Step();
    game->Project()->Resolve<Core::Profile::ProfileManager>()->JoinSaveThread();
    const int walking = views->Token()->Shown() ? 0 : 1;
    if (::write(report, &walking, sizeof walking) != sizeof walking) ::_exit(7);
    for (;;) ::pause();
}

TEST(WalkKillTest, AGameKilledDuringTheWalkShowsTheTokenOnTheNewCellWithoutWalkingAgain) {
    const fs::path data = Engine::Testing::ScratchFolder() / "killed-walk";
    fs::remove_all(data);
    fs::create_directories(data);
    Engine::Device::DataFolder::SetPath(data);
    {
        Core::Testing::ChildProcess child(&WalkUntilKilled);
        ASSERT_TRUE(child.Started());
        ASSERT_TRUE(child.Ready(120'000)) << "the child did not reach the walk";
        int walking = -1;
        const auto read = child.Read(walking);
        child.Kill();
        const int status = child.Wait();
        ASSERT_EQ(read, static_cast<ssize_t>(sizeof walking)) << "the child ended with status " << status;
        EXPECT_EQ(walking, 1) << "killed while the token walked";
        ASSERT_TRUE(WIFSIGNALED(status));
    }

    Engine::Runtime::TestLoop loop;
    std::unique_ptr<Engine::Host::EngineHost> host;
    auto game = StartGame(loop, host);
    ASSERT_NE(game, nullptr);
    auto arrivals = std::make_shared<Arrivals>();
    game->Project()->Inject(arrivals);
    std::shared_ptr<Game::JourneyMeta::View::ViewManager> views;
    ASSERT_TRUE(loop.StepUntil([&] { return (views = HomeViews(*game)) != nullptr; }))
        << "from the home threshold on the start enters home";
    EXPECT_EQ(game->Project()->Resolve<Game::Interface::Progression::IProgressionManager>()->GlobalLevelID(),
              Won);
    EXPECT_EQ(Stored(*game), Won);
    ASSERT_NE(views->Board(), nullptr);
    ASSERT_NE(views->Board()->ActiveCellView(), nullptr);
    EXPECT_EQ(views->Board()->ActiveCellView()->Level(), Won) << "the token stands on the new cell";
    EXPECT_FALSE(views->CanAnimateProgress());
    // Long enough for a queued walk to have run to its end.
    loop.StepFrames(240);
    EXPECT_EQ(arrivals->count, 0) << "the cell it was walking to is not walked to again";
    EXPECT_TRUE(views->Token()->Shown());
    views.reset();
    loop.Loop().Events().Quit.Invoke();
    game->Shutdown();
    Engine::Device::DataFolder::ResetPath();
}

}  // namespace
