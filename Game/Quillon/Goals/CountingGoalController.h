#pragma once

#include <algorithm>
#include <exception>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "Core/Events/EventDispatcher.h"
#include "Engine/Container/IDisposable.h"
#include "Engine/Log/Log.h"
#include "Engine/Scene/Math.h"
#include "Engine/Tasks/Awaitables.h"
#include "Engine/Tasks/CancellationTokenSource.h"
#include "Engine/Tasks/OperationCanceledException.h"
#include "Engine/Tasks/Task.h"
#include "Game/Interface/Quillon/ICountableGoal.h"
#include "Game/Quillon/Goals/GoalAnchor.h"
#include "Game/Quillon/Goals/GoalController.h"
#include "Game/Quillon/Goals/GoalProgressEvent.h"
#include "Game/Quillon/Goals/ICountableGoalController.h"
#include "Game/Quillon/Goals/IGoalControllerCheats.h"
#include "Game/Quillon/Goals/IGoalFlight.h"

namespace Game::Quillon {

// A goal of reaching the stored "count" of some gameplay event. The counter grows at once;
// progress and completion follow when the goal's flight to its panel has landed.
template <class TGoal>
class CountingGoalController : public TypedGoalController<TGoal>,
                               public Game::Interface::Quillon::ICountableGoal,
                               public ICountableGoalController,
                               public IGoalControllerCheats,
                               public Engine::Container::IDisposable {
public:
    void Inject(Engine::Container::Injector& injector) {
        TypedGoalController<TGoal>::Inject(injector);
        Dispatcher = injector.Get<Core::Events::EventDispatcher>();
        Flights = injector.TryGet<IGoalFlight>();
    }
    void Dispose() override { _flights.Cancel(); }

    int Counter() const override { return _counter; }
    int Target() const override { return this->_goal ? this->_goal->Count : 0; }
    int Remaining() const override { return Target() - _counter; }
    int Count() const override { return Target(); }
    bool IsCompleted() const override { return _counter >= Target(); }
    std::string GetStatus() const override { return fmt::format("{}/{}", _counter, Target()); }

    void Increment(int delta, Engine::Scene::Vec2Int cell) {
        if (delta < 1) return;
        delta = std::min(delta, Target() - _counter);
        if (delta <= 0) return;
        _counter += delta;
        auto self = std::static_pointer_cast<CountingGoalController>(this->shared_from_this());
        Flight(self, cell, _flights.Token()).Forget();
        if (Dispatcher) {
            Dispatcher->Dispatch(
                GoalProgressEvent(GoalProgressEvent::PROGRESS_CHANGED,
                                  std::static_pointer_cast<Game::Interface::Quillon::ICountableGoal>(self)));
        }
    }

    // Developer cheat: one short of the target, without a flight or a progress event.
    void HalfCompleteGoal() override {
        const int added = Target() - 1 - _counter;
        _counter = Target() - 1;
        OnCheatProgress(added);
        this->OnProgressChanged();
    }

protected:
    virtual void OnCheatProgress(int) {}

    // The flight of one increment to the goal's view; with no goal or nothing to fly it, the
    // next frame.
    virtual Engine::Tasks::Task<> FlyToPanel(Engine::Scene::Vec2Int cell,
                                             Engine::Tasks::CancellationToken token) {
        if (!this->_goal || !Flights) return WaitFrame(std::move(token));
        return Flights->FlyToGoal(GoalAnchorId(*this->_goal), cell, std::move(token));
    }

    std::shared_ptr<Core::Events::EventDispatcher> Dispatcher;
    std::shared_ptr<IGoalFlight> Flights;

private:
    static Engine::Tasks::Task<> WaitFrame(Engine::Tasks::CancellationToken token) {
        co_await Engine::Tasks::NextFrame(token);
    }

    // The counter has grown already: a flight that fails must not keep the goal from its
    // completion, so the progress runs however the flight ended, unless the level is gone.
    static Engine::Tasks::Task<> Flight(std::shared_ptr<CountingGoalController> self,
                                        Engine::Scene::Vec2Int cell, Engine::Tasks::CancellationToken token) {
        try {
            co_await self->FlyToPanel(cell, token);
        } catch (const Engine::Tasks::OperationCanceledException&) {
            if (token.IsCancellationRequested()) co_return;
        } catch (const std::exception& error) {
            Engine::Log::Error(fmt::format("[GoalController] Goal flight failed: {}", error.what()));
        }
        if (token.IsCancellationRequested()) co_return;
        self->OnProgressChanged();
    }

    int _counter = 0;
    Engine::Tasks::CancellationTokenSource _flights;
};

}  // namespace Game::Quillon
