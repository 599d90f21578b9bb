#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "Apps/Game/Composition/GameComposition.h"
#include "Apps/Game/Composition/Tests/LevelInGame.h"
#include "Apps/Game/Composition/Tests/ShippedHost.h"
#include "Engine/Container/Container.h"
#include "Engine/Device/DataFolder.h"
#include "Engine/Host/EngineHost.h"
#include "Engine/Render/Camera.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Runtime/WorkerWait.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Testing/ScreenshotFrame.h"
#include "Game/Interface/GameFlow/CameraId.h"
#include "Game/Quillon/Manager/QuillonGameplayManager.h"
#include "Game/Quillon/Mechanics/Box/BoxMechanic.h"
#include "Game/Quillon/Mechanics/Cherry/CherryMechanic.h"
#include "Game/Quillon/Mechanics/Coin/CoinMechanic.h"
#include "Game/Quillon/Mechanics/Competitor/CompetitorBot.h"
#include "Game/Quillon/Mechanics/Competitor/CompetitorSpawner.h"
#include "Game/Quillon/Mechanics/Hatch/HatchSpawner.h"
#include "Game/Quillon/Mechanics/Mosquito/MosquitoBot.h"
#include "Game/Quillon/Mechanics/Mosquito/MosquitoSpawner.h"
#include "Game/Quillon/Mechanics/PaintBucket/PaintBucketMechanic.h"
#include "Game/Quillon/Mechanics/Player/PlayerMechanic.h"
#include "Game/Quillon/Mechanics/SpeedUp/SpeedUpMechanic.h"
#include "Game/Quillon/Mechanics/Sprinkler/SprinklerBot.h"
#include "Game/Quillon/Mechanics/Sprinkler/SprinklerSpawner.h"
#include "Game/Quillon/Mechanics/StopBlockers/StopBlockersMechanic.h"
#include "Game/Quillon/Mechanics/Tank/TankBot.h"
#include "Game/Quillon/Mechanics/Teleport/TeleportMechanic.h"
#include "Game/Quillon/View/Board/BoardViewPresenter.h"
#include "Game/Quillon/View/Board/QuillonBoardView.h"
#include "Game/Quillon/View/Mechanics/TankTraceView.h"

namespace {

using Apps::Game::Composition::GameComposition;
using Apps::Game::Composition::Testing::Level;
using Engine::Render::Rgba8;
using Engine::Testing::Near;
using namespace ::Game::Quillon;

// Where a kind reads on screen: its colour, at its centre or, for a ring, on the ring.
struct Look {
    const char* name;
    const char* colour;
    float ringOffset = 0.f;
};

// Each kind's colour in the game: the piece, the bots, the coins and the teleports (the hard
// currency's blue) in their own; the paint bucket in the cleaned cell's green, the cherries in the
// danger red; pads in their bot's lighter tone; the box a crate's brown apart from the dirtied
// cell's.
const std::map<std::type_index, Look>& Looks() {
    static const std::map<std::type_index, Look> looks{
        {typeid(PlayerMechanic), {"piece", "#FFD23F"}},
        {typeid(TankBot), {"tank", "#FF5C5C"}},
        {typeid(SprinklerBot), {"sprinkler", "#4DA8FF"}},
        {typeid(MosquitoBot), {"mosquito", "#7ED957"}},
        {typeid(CompetitorBot), {"competitor", "#B57BFF"}},
        {typeid(CoinMechanic), {"coin", "#FFC83D"}},
        {typeid(CherryMechanic), {"cherry", "#FF4D6D"}},
        {typeid(TeleportMechanic), {"teleport", "#37D0FF", 0.35f}},
        {typeid(PaintBucketMechanic), {"paint bucket", "#6EE7C8"}},
        {typeid(SpeedUpMechanic), {"speed-up", "#FF9F1C"}},
        {typeid(StopBlockersMechanic), {"stop-blockers", "#3D8BFF"}},
        {typeid(SprinklerSpawner), {"sprinkler pad", "#BFDFFF"}},
        {typeid(MosquitoSpawner), {"mosquito pad", "#D5F3C7"}},
        {typeid(CompetitorSpawner), {"competitor pad", "#E6D5FF"}},
        {typeid(HatchSpawner), {"hatch", "#5C5F8A"}},
        {typeid(BoxMechanic), {"box", "#C08A50"}},
    };
    return looks;
}

// A shipped level and the kinds it brings on the board at its start.
struct PiecesLevel {
    int number;
    std::vector<const char*> kinds;
};

class BoardPiecesScreenshotTest : public ::testing::TestWithParam<PiecesLevel> {};

// The level as the window draws it once play starts: every piece standing alone on its cell shows
// its kind's colour where it stands.
TEST_P(BoardPiecesScreenshotTest, EachPieceShowsInItsKindsColour) {
    const PiecesLevel& level = GetParam();
    Apps::Game::Composition::Testing::UseFreshDataFolder("board-pieces-" + std::to_string(level.number));
    Engine::Runtime::TestLoop loop;
    Engine::Scene::SceneManager::Instance().Reset();
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto host = Apps::Game::Composition::Testing::ShippedHost(true);
    ASSERT_FALSE(host->Headless());
    auto game = GameComposition::Build(nullptr, host->Audio());
    game->Start();
    // The first level's scene is entered; the level under test replaces it before its popups end
    // (entered straight, the progression stays on the first level: no unlock window waits for a
    // tap on the way).
    std::shared_ptr<QuillonGameplayManager> first;
    Engine::Runtime::StepUntil([&] { return first && !game->InTransition(); },
                               [&] {
                                   host->Step();
                                   if (game->Started()) first = Level(*game);
                               });
    ASSERT_TRUE(first);
    std::weak_ptr<QuillonGameplayManager> left = first;
    first.reset();
    Apps::Game::Composition::Testing::EnterLevel(*game, level.number - 1);
    std::shared_ptr<QuillonGameplayManager> gameplay;
    Engine::Runtime::StepUntil([&] { return gameplay && gameplay->IsStarted() && !game->InTransition(); },
                               [&] {
                                   host->Step();
                                   auto current = Level(*game);
                                   if (current && current != left.lock()) gameplay = current;
                               });
    ASSERT_TRUE(gameplay && gameplay->IsStarted());
    auto scene = game->StateContainer();
    auto camera = scene->Resolve<Engine::Render::Camera>(::Game::Interface::GameFlow::CameraId::GAMEPLAY);
    auto board = scene->Resolve<BoardViewPresenter>()->BoardView();
    ASSERT_NE(board, nullptr);
    auto shot =
        Engine::Testing::Capture(*host, "board-pieces-level-" + std::to_string(level.number) + ".png");
    ASSERT_TRUE(host->ScreenshotWritten());
    ASSERT_TRUE(shot.Valid());

    std::set<std::string> seen;
    for (int x = 0; x < board->Size().x; ++x) {
        for (int y = 0; y < board->Size().y; ++y) {
            auto cell = board->GetCellView({x, y});
            // A piece standing on another hides it: only cells with one view are read.
            if (!cell || cell->Views().size() != 1) continue;
            const auto& view = cell->Views().front();
            auto mechanic = view->GetMechanic();
            if (!mechanic) continue;
            const auto& held = *mechanic;
            const auto found = Looks().find(typeid(held));
            if (found == Looks().end()) continue;
            auto at = view->ViewComponent().GetTransform()->Position();
            at.x += found->second.ringOffset;
            const auto screen = camera->WorldToScreenPoint(at);
            const Rgba8 pixel = shot.At(static_cast<int>(screen.x), 960 - 1 - static_cast<int>(screen.y));
            EXPECT_TRUE(Near(pixel, Rgba8::FromHex(found->second.colour)))
                << "the " << found->second.name << " at (" << x << ", " << y << ")";
            seen.insert(found->second.name);
        }
    }
    // A tank's trace lies under the tank that drives in: its treads show beside it.
    for (int x = 0; x < board->Size().x; ++x) {
        for (int y = 0; y < board->Size().y; ++y) {
            auto cell = board->GetCellView({x, y});
            if (!cell) continue;
            std::shared_ptr<TankTraceView> trace;
            bool onlyTanks = true;
            for (const auto& view : cell->Views()) {
                if (auto found = std::dynamic_pointer_cast<TankTraceView>(view))
                    trace = found;
                else if (!std::dynamic_pointer_cast<TankBot>(view->GetMechanic()))
                    onlyTanks = false;
            }
            if (!trace || !onlyTanks) continue;
            auto treads = trace->GetGameObject()->FindChild("Treads");
            ASSERT_NE(treads, nullptr);
            for (const auto& tread : treads->Children()) {
                const auto screen = camera->WorldToScreenPoint(tread->GetTransform()->Position());
                const Rgba8 pixel = shot.At(static_cast<int>(screen.x), 960 - 1 - static_cast<int>(screen.y));
                EXPECT_TRUE(Near(pixel, Rgba8::FromHex("#FF9A9A")))
                    << "the trace at (" << x << ", " << y << ")";
            }
            seen.insert("trace");
        }
    }
    for (const char* kind : level.kinds) EXPECT_TRUE(seen.count(kind)) << "no " << kind << " was read";

    board.reset();
    camera.reset();
    scene.reset();
    gameplay.reset();
    loop.Loop().Events().Quit.Invoke();
    game->Shutdown();
    Engine::Device::DataFolder::ResetPath();
}

// The levels that bring the pieces, each in its own game so that each stays within its time.
INSTANTIATE_TEST_SUITE_P(
    ShippedLevels, BoardPiecesScreenshotTest,
    ::testing::Values(
        PiecesLevel{6, {"piece", "teleport", "box"}}, PiecesLevel{9, {"piece", "sprinkler", "speed-up"}},
        PiecesLevel{10, {"piece", "mosquito pad"}}, PiecesLevel{11, {"piece", "coin", "cherry"}},
        PiecesLevel{12, {"piece", "tank", "trace", "hatch", "paint bucket"}},
        PiecesLevel{13, {"piece", "tank", "trace", "stop-blockers", "competitor pad"}},
        PiecesLevel{14, {"piece", "tank", "trace", "mosquito", "teleport", "speed-up", "sprinkler pad"}}),
    [](const ::testing::TestParamInfo<PiecesLevel>& info) {
        return "Level" + std::to_string(info.param.number);
    });

}  // namespace
