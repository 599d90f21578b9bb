#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "Apps/LevelSession/LevelAutopilot.h"
#include "Apps/LevelSession/LevelSession.h"
#include "Apps/LevelSession/LevelSessionInput.h"
#include "Engine/Container/Container.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Testing/TestPaths.h"
#include "Game/Interface/GameFlow/GameParams.h"
#include "Game/Interface/Quillon/CoreStateContext.h"
#include "Game/Interface/Quillon/Direction.h"
#include "Game/Interface/Quillon/IGameplayWinLoseManager.h"
#include "Game/Quillon/Data/LevelData.h"
#include "Game/Quillon/Data/QuillonCoreContextData.h"
#include "Game/Quillon/Manager/QuillonGameplayManager.h"
#include "Game/Quillon/Mechanics/Cherry/CherryGoal.h"
#include "Game/Quillon/Mechanics/Cherry/CherryMechanic.h"
#include "Game/Quillon/Mechanics/Cherry/CherrySpawnerData.h"
#include "Game/Quillon/Mechanics/Coin/CoinMechanicController.h"
#include "Game/Quillon/Mechanics/Coin/CoinMechanicData.h"
#include "Game/Quillon/Mechanics/PaintBucket/PaintBucketMechanicData.h"
#include "Game/Quillon/QuillonInstaller.h"
#include "Game/Quillon/Tests/LevelFixtures.h"
#include "Game/Quillon/Tests/LevelSessionFixtures.h"

namespace {

using namespace Game::Quillon;
using Game::Interface::Quillon::Direction;

// A strip of four cells, the piece at its left end; untimed, so the fill goal of 50 wins.
std::shared_ptr<LevelData> Strip() {
    auto level = Testing::RectangleLevel(0, 0, 3, 0);
    level->LevelTime = 0;
    return level;
}

std::shared_ptr<LevelSession> MakeSession(Testing::AppContainers& app, std::shared_ptr<LevelData> level) {
    LevelSession::Options options;
    options.parent = app.project;
    options.level = std::move(level);
    options.levelName = "Strip";
    options.seed = 3;
    return LevelSession::Create(std::move(options));
}

// Steps until the level ends, swiping right once play has begun.
void PlayRight(LevelSession& session, int frames = 1200) {
    bool swiped = false;
    for (int frame = 0; frame < frames && !session.Ended(); ++frame) {
        const auto gameplay = session.Gameplay();
        if (!swiped && gameplay && gameplay->IsStarted()) {
            session.Input()->SetInput(LevelAutopilot::InputFor(Direction::Right), true);
            swiped = true;
        }
        session.Step(1.f / 60.f);
    }
}

TEST(LevelSessionTest, PlaysALevelToItsEndThroughTheSceneBindings) {
    Testing::AppContainers app;
    auto session = MakeSession(app, Strip());
    int reports = 0;
    session->OnLevelEnd = [&](const LevelSessionResult&) { ++reports; };
    session->Start();
    ASSERT_NE(session->Scene(), nullptr);
    PlayRight(*session);
    ASSERT_TRUE(session->Ended());
    const auto& result = *session->Result();
    EXPECT_EQ(result.outcome, "win") << result.error;
    EXPECT_GE(result.fill, 0.5f);
    EXPECT_GT(result.ticks, 0);
    // Reported once, however many frames follow.
    session->Step(1.f / 60.f);
    EXPECT_EQ(reports, 1);
}

TEST(LevelSessionTest, ThePieceCollectsTheCoinsItRunsOver) {
    Testing::AppContainers app;
    auto level = Strip();
    auto coin = std::make_shared<CoinMechanicData>();
    coin->Position = {1, 0};
    coin->RewardAmount = 3;
    level->Mechanics.push_back(coin);
    auto session = MakeSession(app, level);
    session->Start();
    PlayRight(*session);
    ASSERT_TRUE(session->Ended());
    ASSERT_NE(session->Scene(), nullptr);
    EXPECT_EQ(session->Scene()->Resolve<CoinMechanicController>()->CollectedCoins(), 3);
}

// The level's tick runs the cherry spawner: its pre-installed cherries are on the board once
// play begins, within what the cherry goal still asks for.
TEST(LevelSessionTest, TheCherrySpawnerPlacesItsCherriesForTheCherryGoal) {
    Testing::AppContainers app;
    auto level = Testing::RectangleLevel(0, 0, 3, 3);
    level->LevelTime = 60;
    auto spawner = std::make_shared<CherrySpawnerData>();
    spawner->PreInstalled = 2;
    spawner->MaxCountOnBoard = 3;
    spawner->RespawnLock = false;
    level->ExternalMechanics.push_back(spawner);
    auto goal = std::make_shared<CherryGoal>();
    goal->Count = 5;
    level->Goals.push_back(goal);
    auto session = MakeSession(app, level);
    session->Start();
    for (int frame = 0; frame < 600 && !(session->Gameplay() && session->Gameplay()->IsStarted()); ++frame)
        session->Step(1.f / 60.f);
    ASSERT_TRUE(session->Gameplay()->IsStarted());
    const auto cherries = [&] {
        return session->Context()->Grid()->GetMechanicSpots<CherryMechanic>().ToVector().size();
    };
    EXPECT_EQ(cherries(), 2u);
    // Nobody picks them: the spawner tops the board up to its maximum and no further.
    for (int frame = 0; frame < 1200; ++frame) session->Step(1.f / 60.f);
    EXPECT_EQ(cherries(), 3u);
}

// The level's tick runs the paint bucket's marks: once their delay is over they clean cells
// the piece never entered.
TEST(LevelSessionTest, ThePaintBucketsMarksCleanTheCellsAroundIt) {
    Testing::AppContainers app;
    auto level = Testing::RectangleLevel(0, 0, 3, 3);
    level->LevelTime = 60;
    auto bucket = std::make_shared<PaintBucketMechanicData>();
    bucket->Position = {1, 0};
    bucket->Radius = 1;
    level->Mechanics.push_back(bucket);
    auto session = MakeSession(app, level);
    session->Start();
    PlayRight(*session, 600);
    ASSERT_FALSE(session->Ended());
    const auto cell = session->Context()->Grid()->Item({1, 1});
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->HighlightType(), Game::Interface::Quillon::HighlightType::Player);
}

TEST(LevelSessionTest, ALevelThatCannotStartEndsAsAnError) {
    Testing::AppContainers app;
    auto level = Strip();
    level->Mechanics.clear();  // no player piece
    auto session = MakeSession(app, level);
    std::string error;
    session->OnLevelEnd = [&](const LevelSessionResult& result) { error = result.error; };
    session->Start();
    ASSERT_TRUE(session->Ended());
    EXPECT_EQ(session->Result()->outcome, "error");
    EXPECT_FALSE(error.empty());
}

TEST(LevelSessionTest, LoadingAMissingLevelNamesIt) {
    try {
        LevelSession::LoadLevel("Levels/Missing", std::string(GAME_SOURCE_DIR) + "/Content");
        FAIL() << "a missing level loaded";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("Levels/Missing"), std::string::npos);
    }
    EXPECT_NE(LevelSession::LoadLevel("Levels/Level_1", std::string(GAME_SOURCE_DIR) + "/Content"), nullptr);
}

// The session is the only owner of its level scene; the level-end handler drops the
// session itself, which tears the scene down while the session is still stepping.
TEST(LevelSessionTest, LevelEndHandlerMayDropTheOnlyOwner) {
    Testing::AppContainers app;
    auto session = MakeSession(app, Strip());
    std::weak_ptr<LevelSession> watch = session;
    std::weak_ptr<Engine::Container::Container> scene;
    std::weak_ptr<QuillonGameplayManager> gameplay;
    std::string outcome;
    session->OnLevelEnd = [&](const LevelSessionResult& result) {
        session.reset();
        // The result is still readable after the drop.
        outcome = result.outcome;
    };
    session->Start();
    scene = session->Scene();
    gameplay = session->Gameplay();
    for (int frame = 0; frame < 1200 && session; ++frame) {
        if (session->Gameplay()->IsStarted())
            session->Input()->SetInput(LevelAutopilot::InputFor(Direction::Right), true);
        session->Step(1.f / 60.f);
    }
    EXPECT_EQ(outcome, "win");
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(scene.expired());
    EXPECT_TRUE(gameplay.expired());
}

TEST(LevelAutopilotTest, HeadsForTheNearestDirtyCell) {
    Testing::AppContainers app;
    auto session = MakeSession(app, Testing::RectangleLevel(0, 0, 3, 3));
    session->Start();
    LevelAutopilot autopilot;
    for (int frame = 0; frame < 3600 && !session->Ended(); ++frame) {
        autopilot.Steer(*session);
        session->Step(1.f / 60.f);
    }
    ASSERT_TRUE(session->Ended());
    // A timed level without the early-win rule ends at its time-out: clean by then.
    EXPECT_FLOAT_EQ(session->Result()->fill, 1.f);
}

}  // namespace

namespace {

// A level-end flow that leaves the level at once: it tears the level scene down, and with
// it the gameplay manager, from inside the manager's own end of level.
class LeavingWinLose final : public Game::Interface::Quillon::IGameplayWinLoseManager {
public:
    void Initialize() override {}
    Engine::Tasks::Task<> Exit(std::string) override { return Leave("exit"); }
    Engine::Tasks::Task<> Win(std::string) override { return Leave("win"); }
    Engine::Tasks::Task<> Lose(std::string) override { return Leave("lose"); }
    Engine::Tasks::Task<> Retry(std::string) override { return Leave("retry"); }
    std::shared_ptr<Engine::Container::Container> scene;
    std::string ended;

private:
    Engine::Tasks::Task<> Leave(std::string how) {
        ended = std::move(how);
        if (auto held = std::move(scene)) held->Teardown();
        return Engine::Tasks::CompletedTask();
    }
};

struct LeavingScene {
    explicit LeavingScene(std::shared_ptr<LevelData> level) {
        auto params = std::make_shared<Game::Interface::GameFlow::GameParams>("main", 0, "test");
        auto state = std::make_shared<Game::Interface::Quillon::CoreStateContext>(
            std::make_shared<Game::Interface::GameFlow::CoreStateParams>(params));
        state->SetContextData(std::make_shared<QuillonCoreContextData>(params, std::move(level), "Strip"));
        auto scene = app.project->CreateChild("Level");
        scene->Bind<Game::Interface::Quillon::CoreStateContext>().FromInstance(state);
        scene->Bind<Game::Interface::Quillon::IGameplayWinLoseManager>().FromInstance(winLose);
        scene->Bind<IJoystickInput>().FromInstance(input);
        QuillonInstaller installer;
        scene->Install(installer);
        scene->ResolveRoots();
        gameplay = scene->Resolve<QuillonGameplayManager>();
        // From here on the scene's container is the only owner of the gameplay manager.
        scene->Resolve<QuillonGameplayManager>()->Initialize(*params).Forget();
        winLose->scene = std::move(scene);
    }

    Testing::AppContainers app;
    std::shared_ptr<LeavingWinLose> winLose = std::make_shared<LeavingWinLose>();
    std::shared_ptr<LevelSessionInput> input = std::make_shared<LevelSessionInput>();
    std::weak_ptr<QuillonGameplayManager> gameplay;
};

TEST(LevelSceneLifetimeTest, LevelEndFlowMayTearTheSceneDownFromInsideTheEnd) {
    for (const int levelTime : {0, 2}) {
        SCOPED_TRACE(levelTime);
        auto level = Strip();
        level->LevelTime = levelTime;  // won at the fill goal, or lost at the time-out
        LeavingScene scene(level);
        for (int frame = 0; frame < 1200 && !scene.gameplay.expired(); ++frame) {
            if (auto gameplay = scene.gameplay.lock(); gameplay && gameplay->IsStarted() && levelTime == 0)
                scene.input->SetInput(LevelAutopilot::InputFor(Direction::Right), true);
            scene.app.loop.Step(1.f / 60.f);
        }
        EXPECT_TRUE(scene.gameplay.expired());
        EXPECT_EQ(scene.winLose->ended, levelTime == 0 ? "win" : "lose");
    }
}

}  // namespace
