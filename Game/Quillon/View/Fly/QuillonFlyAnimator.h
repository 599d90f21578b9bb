#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/Lerp/IAnimationTarget.h"
#include "Engine/Container/IDisposable.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Scene/Math.h"
#include "Engine/Tasks/CancellationTokenSource.h"
#include "Engine/Tasks/Task.h"
#include "Game/Quillon/Goals/IGoalFlight.h"

namespace Core::Events {
class EventDispatcher;
}

namespace Game::Quillon {

class FlyUIAnimationsLayer;
class IFlyBoardPositions;

// Brings the fly animations layer into the overlay when the level starts and flies items
// from a board cell to a UI target through it. One per level container. A flight asked for
// before the layer has registered waits for it while the layer's injection is on its way (at
// most LayerWait of wall-clock time, whatever the frame rate); without a layer it flies nothing
// and completes, so a goal's flight never fails for want of one.
class QuillonFlyAnimator final : public Engine::Container::IInjectable,
                                 public Engine::Container::IDisposable,
                                 public Core::Events::HandlesEvents<QuillonFlyAnimator>,
                                 public IGoalFlight,
                                 public std::enable_shared_from_this<QuillonFlyAnimator> {
public:
    static constexpr std::chrono::steady_clock::duration LayerWait = std::chrono::seconds(3);
    static constexpr const char* GoalAnimation = "Goal";

    static void DeclareHandlers(Core::Events::HandlerTable<QuillonFlyAnimator>& t);
    void Inject(Engine::Container::Injector& injector) override;
    void Dispose() override;

    void OnGameStarted();
    void RegisterAnimationsLayer(const std::shared_ptr<FlyUIAnimationsLayer>& layer);
    std::shared_ptr<FlyUIAnimationsLayer> AnimationsLayer() const;

    Engine::Tasks::Task<> PlayAnimation(std::string animationName, Engine::Scene::Vec2Int cell,
                                        std::shared_ptr<Core::Lerp::IAnimationTarget> target);
    // The "Goal" chain to the goal view anchored under anchorId; nothing to fly to, the next frame.
    Engine::Tasks::Task<> FlyToGoal(std::string anchorId, Engine::Scene::Vec2Int cell,
                                    Engine::Tasks::CancellationToken token) override;

private:
    static Engine::Tasks::Task<> Play(std::shared_ptr<QuillonFlyAnimator> self, std::string animationName,
                                      Engine::Scene::Vec2Int cell,
                                      std::shared_ptr<Core::Lerp::IAnimationTarget> target);
    Engine::Scene::Vec3 CellWorldPosition(Engine::Scene::Vec2Int cell) const;

    std::shared_ptr<Core::Events::EventDispatcher> _dispatcher;
    std::shared_ptr<IFlyBoardPositions> _board;
    // The layer lives in the overlay; the overlay owns it.
    std::weak_ptr<FlyUIAnimationsLayer> _layer;
    bool _layerRequested = false;
    std::shared_ptr<Engine::Tasks::CancellationTokenSource> _lifetime =
        std::make_shared<Engine::Tasks::CancellationTokenSource>();
};

}  // namespace Game::Quillon
