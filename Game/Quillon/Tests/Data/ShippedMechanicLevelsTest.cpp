/*
 * Plays the shipped levels with real content instead of small fixtures. One test starts chosen
 * levels and counts their special pieces, one builds the board view of levels 1 to 16 and looks up
 * a view for the pieces on it, and one steers a session over a speed-up pad. Each starts the game
 * through a fixture or session, then advances it by fixed time steps, so no real time is waited
 * for.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "Apps/LevelSession/LevelAutopilot.h"
#include "Apps/LevelSession/LevelSession.h"
#include "Apps/LevelSession/LevelSessionInput.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/Testing/TestPaths.h"
#include "Game/Quillon/Data/LevelFile.h"
#include "Game/Quillon/Data/QuillonJsonTypes.h"
#include "Game/Quillon/Manager/QuillonGameContext.h"
#include "Game/Quillon/Manager/QuillonGameplayManager.h"
#include "Game/Quillon/Mechanics/AdFieldSlower/AdFieldSlowerMechanic.h"
#include "Game/Quillon/Mechanics/AdPlaceLock/AdPlaceLockMechanic.h"
#include "Game/Quillon/Mechanics/Box/BoxMechanic.h"
#include "Game/Quillon/Mechanics/Carpet/CarpetMechanic.h"
#include "Game/Quillon/Mechanics/Catwalk/CatwalkMechanic.h"
#include "Game/Quillon/Mechanics/Decoration/DecorationMechanic.h"
#include "Game/Quillon/Mechanics/Player/PlayerMechanicController.h"
#include "Game/Quillon/Mechanics/SpeedUp/SpeedUpMechanic.h"
#include "Game/Quillon/Tests/GameplayFixtures.h"
#include "Game/Quillon/Tests/LevelSessionFixtures.h"
#include "Game/Quillon/View/Board/BoardCellView.h"
#include "Game/Quillon/View/Board/BoardViewPresenter.h"
#include "Game/Quillon/View/Board/QuillonBoardView.h"

using namespace Game::Quillon;
using namespace Game::Quillon::Testing;

namespace {

// Goes by the number in the file name and does not consult the catalog.
std::shared_ptr<LevelData> ShippedLevel(int number) {
    std::ifstream file(std::string(GAME_SOURCE_DIR) + "/Content/Levels/Level_" + std::to_string(number) +
                       ".json");
    std::stringstream text;
    text << file.rdbuf();
    return LevelFile::Read(text.str()).DataAs<LevelData>();
}

// Each instance made from this template is a plain function, so the table below can store one per
// mechanic type.
template <class T>
int CountOnBoard(const IQuillonGrid& grid) {
    return static_cast<int>(grid.GetMechanicSpots<T>().ToVector().size());
}

}  // namespace

// The shipped levels of these pieces start and run with them on the board.
TEST(ShippedMechanicLevels, TheShippedLevelsPlaceTheirPiecesAndRun) {
    QuillonJsonTypes::Register();
    struct Case {
        int level;
        std::function<int(const IQuillonGrid&)> count;
        int expected;
    };
    // Each row holds a level number, the counter for its piece and how many must be on the board
    // after the start; level 16 has two carpets.
    const Case cases[] = {{6, CountOnBoard<BoxMechanic>, 1},
                          {10, CountOnBoard<AdPlaceLockMechanic>, 1},
                          {15, CountOnBoard<AdFieldSlowerMechanic>, 1},
                          {16, CountOnBoard<CarpetMechanic>, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Declared before the scene, so it is destroyed after it.
        Engine::Runtime::TestLoop loop;
        auto level = ShippedLevel(c.level);
        ASSERT_NE(level, nullptr);
        GameplayScene scene(level);
        scene.Start();
        // A failed start is kept in the manager and not thrown. The message is evaluated only on
        // failure, so an empty error is never dereferenced.
        ASSERT_FALSE(scene.manager->Error().has_value()) << *scene.manager->Error();
        EXPECT_EQ(c.count(*scene.scene.context->Grid()), c.expected);
        // 120 steps of 1/60 s are two seconds of play without input, within which the level must
        // not end.
        for (int i = 0; i < 120; ++i) scene.manager->OnGameTick(1.f / 60.f);
        EXPECT_FALSE(scene.manager->IsGameEnd());
    }
}

// Every shipped level is drawn: each piece left on the board once it is set up has a look.
TEST(ShippedMechanicLevels, EveryShippedLevelBuildsItsBoardView) {
    QuillonJsonTypes::Register();
    auto& scenes = Engine::Scene::SceneManager::Instance();
    // The range is fixed, so a level numbered above 16 is covered only once the bound is raised.
    for (int number = 1; number <= 16; ++number) {
        SCOPED_TRACE(number);
        // Scenes and templates are shared by the whole process; clearing them here keeps one
        // level's views out of the next, and the calls after the loop do the same for later tests.
        scenes.Reset();
        Engine::Scene::TemplateRegistry::Instance().Clear();
        Engine::Runtime::TestLoop loop;
        GameplayScene scene(ShippedLevel(number));
        scene.Start();
        ASSERT_FALSE(scene.manager->Error().has_value()) << *scene.manager->Error();
        auto& container = *scene.scene.container;
        // The game context exists only once the scene is set up, so it is bound here, ahead of the
        // view bindings. The presenter then gets its board before Prepare builds the view from it.
        container.Bind<QuillonGameContext>().FromInstance(scene.scene.context);
        BindBoardView(container);
        container.ResolveRoots();
        auto presenter = container.Resolve<BoardViewPresenter>();
        presenter->SetBoard(scene.manager->Board());
        ASSERT_NO_THROW(presenter->Prepare());
        const auto view = presenter->BoardView();
        ASSERT_NE(view, nullptr);
        const auto grid = scene.scene.context->Grid();
        for (const auto& spot : grid->GetMechanicSpots<Game::Interface::Quillon::ICellMechanic>()) {
            // Catwalks and decorations are left out of the lookup. Every other piece must be found
            // by its own instance, so a view for another piece of the same type does not count.
            if (dynamic_cast<const CatwalkMechanic*>(spot.Mechanic.get()) ||
                dynamic_cast<const DecorationMechanic*>(spot.Mechanic.get()))
                continue;
            const auto cell = view->GetCellViewWithMechanic(*spot.Mechanic);
            EXPECT_NE(cell, nullptr) << spot.Mechanic->ToString();
        }
        container.Teardown();
    }
    scenes.Reset();
    Engine::Scene::TemplateRegistry::Instance().Clear();
}

// The shipped level with a speed-up pad, played through the level scene's installer: the
// piece runs right along the bottom row, turns up below the pad and is faster from the pad on.
TEST(ShippedMechanicLevels, TheSpeedUpPadSpeedsThePieceUp) {
    using Game::Interface::Quillon::Direction;
    Testing::AppContainers app;
    LevelSession::Options options;
    options.parent = app.project;
    options.levelName = "Levels/Level_9";
    options.level = LevelSession::LoadLevel(options.levelName, std::string(GAME_SOURCE_DIR) + "/Content");
    // A fixed seed keeps the run repeatable.
    options.seed = 1;
    auto session = LevelSession::Create(std::move(options));
    session->Start();
    ASSERT_FALSE(session->Ended()) << session->Result()->error;
    const auto pads = session->Context()->Grid()->GetMechanicSpots<SpeedUpMechanic>().ToVector();
    ASSERT_EQ(pads.size(), 1u);
    const Engine::Scene::Vec2Int pad = pads.front().Position;
    const auto piece = session->Scene()->Resolve<PlayerMechanicController>()->Player();
    ASSERT_EQ(piece->Position(), (Engine::Scene::Vec2Int{0, 0}));
    bool turned = false;
    // At most 1200 steps of 1/60 s, or 20 seconds of play. The loop stops on the first frame with
    // the speed-up active, so the checks below see the piece as it was when it took the pad.
    for (int frame = 0; frame < 1200 && !session->Ended() && !piece->IsSpeedUpActive(); ++frame) {
        // The turn is requested while the cell below the pad is still the next one, before the
        // piece has to turn there. The flag makes sure the input is sent once.
        if (!turned && piece->NextPosition() == Engine::Scene::Vec2Int{pad.x, 0}) {
            session->Input()->SetInput(LevelAutopilot::InputFor(Direction::Up), true);
            turned = true;
        }
        session->Step(1.f / 60.f);
    }
    ASSERT_TRUE(turned);
    EXPECT_TRUE(piece->IsSpeedUpActive());
    EXPECT_EQ(piece->Position(), pad);
    // A lower Speed value means a faster piece, so the boost shows as less than the normal
    // PlayerSpeed.
    EXPECT_LT(piece->Speed(), static_cast<float>(QuillonGameContext::PlayerSpeed));
}
