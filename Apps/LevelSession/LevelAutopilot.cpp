#include "Apps/LevelSession/LevelAutopilot.h"

#include <cstdlib>
#include <deque>
#include <limits>
#include <map>

#include "Apps/LevelSession/LevelSession.h"
#include "Engine/Container/Container.h"
#include "Game/Interface/Quillon/HighlightType.h"
#include "Game/Quillon/Manager/QuillonGameContext.h"
#include "Game/Quillon/Manager/QuillonGameplayManager.h"
#include "Game/Quillon/Mechanics/Bot/BotMechanic.h"
#include "Game/Quillon/Mechanics/Bot/PathHelper.h"
#include "Game/Quillon/Mechanics/Box/BoxMechanic.h"
#include "Game/Quillon/Mechanics/Carpet/CarpetMechanic.h"
#include "Game/Quillon/Mechanics/Cherry/CherryMechanic.h"
#include "Game/Quillon/Mechanics/Player/PlayerMechanic.h"
#include "Game/Quillon/Mechanics/Player/PlayerMechanicController.h"
#include "Game/Quillon/Mechanics/Tank/TankTrace.h"
#include "Game/Quillon/Model/CellModel.h"
#include "Game/Quillon/Model/DirectionUtils.h"
#include "Game/Quillon/Model/IJoystickInput.h"
#include "Game/Quillon/Model/IQuillonGrid.h"

namespace Game::Quillon {

namespace {

constexpr Game::Interface::Quillon::Direction Sides[] = {
    Game::Interface::Quillon::Direction::Up, Game::Interface::Quillon::Direction::Down,
    Game::Interface::Quillon::Direction::Left, Game::Interface::Quillon::Direction::Right};

// The side to run toward from this cell to break a box: the piece must arrive next to the
// box moving toward it, so the box stands two cells away with a walkable cell between.
std::optional<Game::Interface::Quillon::Direction> BoxRunUp(const IQuillonGrid& grid,
                                                            Engine::Scene::Vec2Int cell) {
    for (const auto side : Sides) {
        const auto step = DirectionUtils::GetDirectionVector(side);
        const auto box = grid.Item(cell + step + step);
        if (box && box->GetMechanic<BoxMechanic>() && grid.IsWalkable(cell + step)) return side;
    }
    return std::nullopt;
}

// Where the piece still has work: a dirty cell, a carpet to walk over, a cherry to pick,
// a run at a box.
bool IsTarget(const IQuillonGrid& grid, Engine::Scene::Vec2Int cell) {
    const auto model = grid.Item(cell);
    if (!model) return false;
    if (model->HighlightType() != Game::Interface::Quillon::HighlightType::Player) return true;
    return model->GetMechanic<CarpetMechanic>() || model->GetMechanic<CherryMechanic>() ||
           BoxRunUp(grid, cell);
}

// A live bot that dies when the piece runs into it and moves about (one that stands still
// dies as the piece cleans its way over the board).
bool IsPrey(const IQuillonGrid& grid, Engine::Scene::Vec2Int cell) {
    const auto model = grid.Item(cell);
    if (!model) return false;
    for (const auto& mechanic : model->Mechanics()) {
        const auto* bot = dynamic_cast<const BotMechanic*>(mechanic.get());
        if (bot && bot->IsAlive() && bot->Config() &&
            bot->Config()->CollisionType == BotCollisionType::Suicide &&
            bot->Config()->MovementType != BotMovementType::Idle)
            return true;
    }
    return false;
}

// A solid bot (or the cell it is moving into) stops the piece: the way goes around it.
bool IsBlocked(const IQuillonGrid& grid, Engine::Scene::Vec2Int cell) {
    const auto model = grid.Item(cell);
    if (!model) return false;
    for (const auto& mechanic : model->Mechanics()) {
        if (dynamic_cast<const TankTrace*>(mechanic.get())) return true;
        const auto* bot = dynamic_cast<const BotMechanic*>(mechanic.get());
        if (bot && bot->IsAlive() && bot->Config() && bot->Config()->CollisionType == BotCollisionType::Solid)
            return true;
    }
    return false;
}

// How far (in steps) the piece goes out of its way for a bot.
constexpr int PreyReach = 6;

struct Found {
    Engine::Scene::Vec2Int target;
    // The first step of one way there.
    Engine::Scene::Vec2Int step;
};

// The nearest cell by walking distance (at most `reach` steps) that `isTarget` picks, and the
// first step of one way to it. Stepping onto a teleport lands on its partner, as the piece
// does.
std::optional<Found> Nearest(const IQuillonGrid& grid, Engine::Scene::Vec2Int from,
                             bool (*isTarget)(const IQuillonGrid&, Engine::Scene::Vec2Int), int reach) {
    using Vec2Int = Engine::Scene::Vec2Int;
    const auto teleports = grid.GetTeleportPairs();
    std::deque<Vec2Int> open{from};
    std::map<Vec2Int, Vec2Int> firstStep;
    std::map<Vec2Int, int> distance;
    firstStep[from] = from;
    distance[from] = 0;
    const auto reached = [&](Vec2Int cell, Vec2Int step, int steps) {
        firstStep[cell] = step;
        distance[cell] = steps;
        return isTarget(grid, cell);
    };
    while (!open.empty()) {
        const Vec2Int cell = open.front();
        open.pop_front();
        const int steps = distance[cell] + 1;
        if (steps > reach) continue;
        for (const Vec2Int entered : PathHelper::GetValidNeighbors(cell, grid)) {
            if (IsBlocked(grid, entered)) continue;
            const Vec2Int step = cell == from ? entered : firstStep[cell];
            // Stepping back onto the teleport the piece stands on takes it across.
            if (entered == from) {
                const Vec2Int across = PathHelper::TryGetTeleportPair(entered, &teleports);
                if (across == entered || firstStep.count(across) != 0) continue;
                if (reached(across, step, steps)) return Found{across, step};
                open.push_back(across);
                continue;
            }
            if (firstStep.count(entered) != 0) continue;
            if (reached(entered, step, steps)) return Found{entered, step};
            const Vec2Int landed = PathHelper::TryGetTeleportPair(entered, &teleports);
            if (landed == entered) {
                open.push_back(entered);
                continue;
            }
            if (firstStep.count(landed) != 0) continue;
            if (reached(landed, step, steps)) return Found{landed, step};
            open.push_back(landed);
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<LevelAutopilot::Direction> LevelAutopilot::NextDirection(const IQuillonGrid& grid,
                                                                       Vec2Int from) {
    if (const auto box = BoxRunUp(grid, from)) return box;
    // A bot that dies on contact close by first (competitors take cells back, some goals
    // count the kills), else the nearest work.
    auto found = Nearest(grid, from, &IsPrey, PreyReach);
    if (!found) found = Nearest(grid, from, &IsTarget, std::numeric_limits<int>::max());
    if (!found) return std::nullopt;
    // The board's path finding gives the way where it agrees (it ends next to the target).
    const auto teleports = grid.GetTeleportPairs();
    Vec2Int step = found->step;
    if (const auto path = PathHelper::CalculatePath(from, found->target, false, grid, &teleports)) {
        const Vec2Int candidate = path->size() > 1 ? (*path)[1] : found->target;
        const Vec2Int delta = candidate - from;
        if (std::abs(delta.x) + std::abs(delta.y) == 1 && grid.IsWalkable(candidate) &&
            !IsBlocked(grid, candidate))
            step = candidate;
    }
    const Direction direction = DirectionUtils::GetDirection(step - from);
    if (direction == Direction::None) return std::nullopt;
    return direction;
}

Engine::Scene::Vec2 LevelAutopilot::InputFor(Direction direction) {
    for (const Engine::Scene::Vec2 input : {Engine::Scene::Vec2{1.f, 0.f}, Engine::Scene::Vec2{-1.f, 0.f},
                                            Engine::Scene::Vec2{0.f, 1.f}, Engine::Scene::Vec2{0.f, -1.f}}) {
        if (DirectionUtils::GetInputDirection(input) == direction) return input;
    }
    return {};
}

void LevelAutopilot::Steer(LevelSession& session) {
    if (session.Scene()) Steer(*session.Scene());
}

void LevelAutopilot::Steer(Engine::Container::Container& scene) {
    if (scene.IsTornDown()) return;
    const auto gameplay = scene.TryResolve<QuillonGameplayManager>();
    if (!gameplay || !gameplay->IsStarted() || gameplay->IsGameEnd()) return;
    const auto controller = scene.TryResolve<PlayerMechanicController>();
    const auto context = scene.TryResolve<QuillonGameContext>();
    const auto input = scene.TryResolve<IJoystickInput>();
    if (!controller || !controller->Player() || !context || !context->Grid() || !input) return;
    const PlayerMechanic& piece = *controller->Player();
    const bool standing = piece.Position() == piece.NextPosition();
    const Vec2Int heading = piece.NextPosition();
    if (!standing && _decidedFor == heading) return;
    _decidedFor = heading;
    // Running at a box: keep going, the bump breaks it.
    if (!standing) {
        const auto ahead =
            context->Grid()->Item(heading + DirectionUtils::GetDirectionVector(piece.Direction()));
        if (ahead && ahead->GetMechanic<BoxMechanic>()) return;
    }
    const auto direction = NextDirection(*context->Grid(), heading);
    if (!direction) return;
    if (!standing && *direction == piece.Direction()) return;
    input->SetInput(InputFor(*direction), true);
}

}  // namespace Game::Quillon
