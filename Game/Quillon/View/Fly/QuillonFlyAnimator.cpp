/*
 * Starts flights from board cells and hands them to the overlay's animation layer. The start of
 * the game requests that layer, which registers itself here once it is injected. A flight that
 * comes earlier waits for it, up to a limit, then converts its cell to a world position and passes
 * the request on. The animator holds the layer weakly and checks it again before each use.
 */
#include "Game/Quillon/View/Fly/QuillonFlyAnimator.h"

#include <chrono>
#include <utility>

#include "Core/Events/EventDispatcher.h"
#include "Core/Lerp/AnimationTargetTransform.h"
#include "Core/UI/Layout/AnchorManager.h"
#include "Core/UI/Windows/OverlayEvent.h"
#include "Engine/Container/Injector.h"
#include "Engine/Scene/Object.h"
#include "Engine/Tasks/Awaitables.h"
#include "Game/Quillon/Events/CoreGameplayEvent.h"
#include "Game/Quillon/View/Fly/FlyUIAnimationsLayer.h"
#include "Game/Quillon/View/Fly/FlyUIAnimationsLayerInjection.h"
#include "Game/Quillon/View/Fly/IFlyBoardPositions.h"

namespace Game::Quillon {

void QuillonFlyAnimator::DeclareHandlers(Core::Events::HandlerTable<QuillonFlyAnimator>& t) {
    t.On(CoreGameplayEvent::START_GAME, &QuillonFlyAnimator::OnGameStarted);
}

void QuillonFlyAnimator::Inject(Engine::Container::Injector& injector) {
    _dispatcher = injector.Get<Core::Events::EventDispatcher>();
    _board = injector.TryGet<IFlyBoardPositions>();
}

void QuillonFlyAnimator::Dispose() {
    // Ends the flights still waiting for a layer. With the dispatcher released below, a later game
    // start requests nothing.
    _lifetime->Cancel();
    _dispatcher.reset();
    _board.reset();
}

void QuillonFlyAnimator::OnGameStarted() {
    if (!_dispatcher) return;
    // Set before the dispatch, so a flight started while the event is being handled already knows
    // that a layer is coming and waits for it.
    _layerRequested = true;
    _dispatcher->Dispatch(Core::UI::OverlayEvent(Core::UI::OverlayEvent::INJECT,
                                                 std::make_shared<FlyUIAnimationsLayerInjection>()));
}

void QuillonFlyAnimator::RegisterAnimationsLayer(const std::shared_ptr<FlyUIAnimationsLayer>& layer) {
    _layer = layer;
}

std::shared_ptr<FlyUIAnimationsLayer> QuillonFlyAnimator::AnimationsLayer() const {
    auto layer = _layer.lock();
    // A lock alone is not enough: a running flight can still own a layer whose scene object has
    // been destroyed, and such a layer must not take new flights.
    return layer && Engine::Scene::IsAlive(layer) ? layer : nullptr;
}

Engine::Tasks::Task<> QuillonFlyAnimator::PlayAnimation(
    std::string animationName, Engine::Scene::Vec2Int cell,
    std::shared_ptr<Core::Lerp::IAnimationTarget> target) {
    return Play(shared_from_this(), std::move(animationName), cell, std::move(target));
}

Engine::Tasks::Task<> QuillonFlyAnimator::FlyToGoal(std::string anchorId, Engine::Scene::Vec2Int cell,
                                                    Engine::Tasks::CancellationToken token) {
    // A member coroutine stores only a raw this, so the shared pointer is taken before the first
    // suspension to keep the animator alive until the end.
    auto self = shared_from_this();
    auto anchor = Core::UI::AnchorManager::GetAnchor(anchorId);
    if (!anchor) {
        // Without the anchor there is nowhere to fly to, but the caller still waits one frame. The
        // token acts on this path alone; a flight is cancelled through the animator's and the
        // layer's own lifetimes.
        co_await Engine::Tasks::NextFrame(token);
        co_return;
    }
    co_await self->PlayAnimation(GoalAnimation, cell,
                                 std::make_shared<Core::Lerp::AnimationTargetTransform>(anchor, true));
}

Engine::Tasks::Task<> QuillonFlyAnimator::Play(std::shared_ptr<QuillonFlyAnimator> self,
                                               std::string animationName, Engine::Scene::Vec2Int cell,
                                               std::shared_ptr<Core::Lerp::IAnimationTarget> target) {
    // Before the game has started no layer is on its way, so waiting would be pointless and the
    // flight ends at once.
    if (!self->AnimationsLayer() && self->_layerRequested) {
        const auto deadline = std::chrono::steady_clock::now() + LayerWait;
        // The deadline is part of the condition, so the wait also ends normally when time runs
        // out. The captured references stay valid because the locals live in this coroutine's
        // frame.
        co_await Engine::Tasks::WaitUntil(
            [&] {
                return self->AnimationsLayer() != nullptr || std::chrono::steady_clock::now() >= deadline;
            },
            self->_lifetime->Token());
    }
    // Read again, because the wait may have ended by timeout; with no layer the task completes
    // without a flight and without an error.
    auto layer = self->AnimationsLayer();
    if (!layer) co_return;
    co_await layer->PlayAnimation(animationName, self->CellWorldPosition(cell), std::move(target));
}

// Without a board the cell's coordinates serve as world units: cell (3, 2) becomes (3, 2, 0).
Engine::Scene::Vec3 QuillonFlyAnimator::CellWorldPosition(Engine::Scene::Vec2Int cell) const {
    if (_board) return _board->GetWorldPosition(cell);
    return {static_cast<float>(cell.x), static_cast<float>(cell.y), 0.f};
}

}  // namespace Game::Quillon
