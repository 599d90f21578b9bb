#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "Apps/Game/Composition/GameComposition.h"
#include "Apps/Game/Composition/Tests/ComposedGame.h"
#include "Apps/Game/Composition/Tests/LevelInGame.h"
#include "Apps/Game/Composition/Tests/ShippedHost.h"
#include "Core/UI/StateViews/StateViewContainer.h"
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
#include "Game/Quillon/Hints/TutorialSwipeHint.h"
#include "Game/Quillon/Manager/QuillonGameplayManager.h"
#include "Game/Quillon/Mechanics/AdFieldSlower/AdFieldSlowerMechanic.h"
#include "Game/Quillon/Mechanics/AdPlaceLock/AdPlaceLockMechanic.h"
#include "Game/Quillon/Mechanics/Box/BoxMechanic.h"
#include "Game/Quillon/Mechanics/Carpet/CarpetMechanic.h"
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
#include "Game/Quillon/View/Mechanics/AdFieldSlowerMechanicView.h"
#include "Game/Quillon/View/Mechanics/AdPlaceLockView.h"
#include "Game/Quillon/View/Mechanics/IMechanicView.h"
#include "Game/Quillon/View/Mechanics/TankTraceView.h"

namespace {

using Apps::Game::Composition::GameComposition;
using Apps::Game::Composition::Testing::ComposedGame;
using Apps::Game::Composition::Testing::Level;
using Engine::Render::Rgba8;
using Engine::Scene::Vec2Int;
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

// A shipped level as the window draws it once play starts, in a game of its own.
class ShownLevel {
public:
    ~ShownLevel() {
        board.reset();
        camera.reset();
        scene.reset();
        gameplay.reset();
        composed.reset();
    }

    void Enter(int number) {
        composed.emplace("board-pieces-" + std::to_string(number), ComposedGame::InHiddenWindow{});
        auto& host = composed->host;
        auto& game = composed->game;
        ASSERT_FALSE(host->Headless());
        // The first level's scene is entered; the level under test replaces it before its popups
        // end (entered straight, the progression stays on the first level: no unlock window waits
        // for a tap on the way).
        std::shared_ptr<QuillonGameplayManager> first;
        Engine::Runtime::StepUntil([&] { return first && !game->InTransition(); },
                                   [&] {
                                       host->Step();
                                       if (game->Started()) first = Level(*game);
                                   });
        ASSERT_TRUE(first);
        std::weak_ptr<QuillonGameplayManager> left = first;
        first.reset();
        Apps::Game::Composition::Testing::EnterLevel(*game, number - 1);
        Engine::Runtime::StepUntil([&] { return gameplay && gameplay->IsStarted() && !game->InTransition(); },
                                   [&] {
                                       host->Step();
                                       auto current = Level(*game);
                                       if (current && current != left.lock()) gameplay = current;
                                   });
        ASSERT_TRUE(gameplay && gameplay->IsStarted());
        scene = game->StateContainer();
        camera = scene->Resolve<Engine::Render::Camera>(::Game::Interface::GameFlow::CameraId::GAMEPLAY);
        board = scene->Resolve<BoardViewPresenter>()->BoardView();
        ASSERT_NE(board, nullptr);
    }

    // Frames drawn until `done` holds (at most the wall-clock bound).
    template <class Done>
    bool StepUntil(Done&& done) {
        return Engine::Runtime::StepUntil(done, [&] { composed->host->Step(); });
    }

    Engine::Testing::Frame Shoot(const std::string& name) {
        // Entered straight, the level runs the first level's tutorial, whose swiping hand moves
        // over the board: the pieces are read without it.
        for (auto& hand : Engine::Scene::SceneManager::Instance().FindObjectsOfType<TutorialSwipeHint>())
            hand->GetGameObject()->SetActive(false);
        auto shot = Engine::Testing::Capture(*composed->host, name + ".png");
        EXPECT_TRUE(composed->host->ScreenshotWritten());
        EXPECT_TRUE(shot.Valid());
        return shot;
    }

    Rgba8 At(const Engine::Testing::Frame& shot, Engine::Scene::Vec3 world) const {
        const auto screen = camera->WorldToScreenPoint(world);
        return shot.At(static_cast<int>(screen.x), 960 - 1 - static_cast<int>(screen.y));
    }

    // The views of one mechanic type on the board, by cell.
    template <class T>
    std::vector<std::pair<Engine::Scene::Vec2Int, MechanicViewPtr>> ViewsOf() const {
        std::vector<std::pair<Engine::Scene::Vec2Int, MechanicViewPtr>> found;
        for (int x = 0; x < board->Size().x; ++x)
            for (int y = 0; y < board->Size().y; ++y)
                if (auto cell = board->GetCellView({x, y}))
                    for (const auto& view : cell->Views())
                        if (std::dynamic_pointer_cast<T>(view->GetMechanic()))
                            found.emplace_back(Vec2Int{x, y}, view);
        return found;
    }

    std::optional<ComposedGame> composed;
    std::shared_ptr<QuillonGameplayManager> gameplay;
    std::shared_ptr<Engine::Container::Container> scene;
    std::shared_ptr<Engine::Render::Camera> camera;
    std::shared_ptr<QuillonBoardView> board;
};

// Every piece standing alone on its cell shows its kind's colour where it stands; a tank's
// trace shows its treads beside the tank that drives in.
void ReadPieces(const ShownLevel& level, const Engine::Testing::Frame& shot, std::set<std::string>& seen) {
    const auto& board = level.board;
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
            EXPECT_TRUE(Near(level.At(shot, at), Rgba8::FromHex(found->second.colour)))
                << "the " << found->second.name << " at (" << x << ", " << y << ")";
            seen.insert(found->second.name);
        }
    }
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
            for (const auto& tread : treads->Children())
                EXPECT_TRUE(
                    Near(level.At(shot, tread->GetTransform()->Position()), Rgba8::FromHex("#FF9A9A")))
                    << "the trace at (" << x << ", " << y << ")";
            seen.insert("trace");
        }
    }
}

// A shipped level and the kinds it brings on the board at its start.
struct PiecesLevel {
    int number;
    std::vector<const char*> kinds;
};

class BoardPiecesScreenshotTest : public ::testing::TestWithParam<PiecesLevel> {};

TEST_P(BoardPiecesScreenshotTest, EachPieceShowsInItsKindsColour) {
    const PiecesLevel& param = GetParam();
    ShownLevel level;
    ASSERT_NO_FATAL_FAILURE(level.Enter(param.number));
    auto shot = level.Shoot("board-pieces-level-" + std::to_string(param.number));
    std::set<std::string> seen;
    ReadPieces(level, shot, seen);
    for (const char* kind : param.kinds) EXPECT_TRUE(seen.count(kind)) << "no " << kind << " was read";
}

// The competitors of level 13 come from their pad a moment after the start: one that has left
// the pad shows in its kind's colour.
TEST(CompetitorScreenshotTest, ACompetitorOffItsPadShowsInItsColour) {
    ShownLevel level;
    ASSERT_NO_FATAL_FAILURE(level.Enter(13));
    ASSERT_TRUE(level.StepUntil([&] {
        for (const auto& [cell, view] : level.ViewsOf<CompetitorBot>())
            if (level.board->GetCellView(cell)->Views().size() == 1) return true;
        return false;
    })) << "no competitor left its pad";
    auto shot = level.Shoot("board-pieces-competitor");
    std::set<std::string> seen;
    ReadPieces(level, shot, seen);
    EXPECT_TRUE(seen.count("competitor"));
}

// A look that changes with its piece's state, and the colour each state shows where the piece
// stands (or, for a ring, on the ring).
struct TintedLevel {
    int number;
    const char* kind;
    std::function<std::vector<std::pair<Engine::Scene::Vec2Int, MechanicViewPtr>>(const ShownLevel&)> views;
    std::vector<std::pair<std::string, const char*>> states;
    float ringOffset = 0.f;
};

class StateTintScreenshotTest : public ::testing::TestWithParam<TintedLevel> {};

// Each state of the piece's look shows in its own tint on the board.
TEST_P(StateTintScreenshotTest, EachStateShowsInItsTint) {
    const TintedLevel& param = GetParam();
    ShownLevel level;
    ASSERT_NO_FATAL_FAILURE(level.Enter(param.number));
    const auto views = param.views(level);
    ASSERT_FALSE(views.empty()) << "no " << param.kind << " on level " << param.number;
    const auto containerOf = [](const MechanicViewPtr& view) {
        return view->ViewComponent().GetGameObject()->GetComponentInChildren<Core::UI::StateViewContainer>();
    };
    const auto colourOf = [&](const std::string& state) -> const char* {
        for (const auto& [name, colour] : param.states)
            if (name == state) return colour;
        return nullptr;
    };
    const auto read = [&](const std::string& name) {
        auto shot = level.Shoot(std::string("board-tint-") + param.kind + "-" + name);
        for (const auto& [cell, view] : views) {
            const char* colour = colourOf(containerOf(view)->State());
            ASSERT_NE(colour, nullptr) << containerOf(view)->State();
            auto at = view->ViewComponent().GetTransform()->Position();
            at.x += param.ringOffset;
            const Rgba8 pixel = level.At(shot, at);
            EXPECT_TRUE(Near(pixel, Rgba8::FromHex(colour)))
                << "the " << param.kind << " at (" << cell.x << ", " << cell.y << ") in \""
                << containerOf(view)->State() << "\" reads " << int(pixel.r) << "," << int(pixel.g) << ","
                << int(pixel.b);
        }
    };
    for (const auto& [cell, view] : views) ASSERT_NE(containerOf(view), nullptr);
    // As the level shows them, each in the state of its piece; then each state in turn.
    ASSERT_NO_FATAL_FAILURE(read("start"));
    for (const auto& [state, colour] : param.states) {
        SCOPED_TRACE(state);
        for (const auto& [cell, view] : views) containerOf(view)->SetState(state);
        ASSERT_NO_FATAL_FAILURE(read(state));
    }
}

// The carpet darker for each hit it still needs; the ad slower's ring in its violet while it
// asks for an ad and greener once free; the ad lock's dark veil over the floor, lighter once
// set free.
INSTANTIATE_TEST_SUITE_P(
    ShippedLevels, StateTintScreenshotTest,
    ::testing::Values(TintedLevel{16,
                                  "carpet",
                                  [](const ShownLevel& l) { return l.ViewsOf<CarpetMechanic>(); },
                                  {{"1", "#E07A9B"}, {"2", "#B3627C"}, {"3", "#8B4C60"}}},
                      TintedLevel{15,
                                  "slower",
                                  [](const ShownLevel& l) { return l.ViewsOf<AdFieldSlowerMechanic>(); },
                                  {{AdFieldSlowerMechanicView::AD, "#9B8CFF"},
                                   {AdFieldSlowerMechanicView::FREE, "#5D8CCC"}},
                                  0.35f},
                      TintedLevel{
                          10,
                          "lock",
                          [](const ShownLevel& l) { return l.ViewsOf<AdPlaceLockMechanic>(); },
                          {{AdPlaceLockView::LOCKED, "#2E2F58"}, {AdPlaceLockView::FREE, "#8E90A8"}}}),
    [](const ::testing::TestParamInfo<TintedLevel>& info) { return std::string(info.param.kind); });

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
