/*
 * Adapts a plain controller class C to the interface the level drives, so that C needs no base
 * class and may leave out the calls it has no use for. Level calls and events arrive at a binding,
 * which turns the generic mechanic pointer into a T and forwards to C. ControllerCalls holds the
 * optional calls shared by both bindings, and the presence of each is settled at compile time. The
 * moving binding also forwards move rules and move events, while the still one forwards the revive
 * as its single event.
 */
#pragma once

#include <memory>
#include <utility>

#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Game/Quillon/Events/CoreGameplayEvent.h"
#include "Game/Quillon/Events/MechanicMoveEvent.h"
#include "Game/Quillon/Mechanics/MechanicController.h"
#include "Game/Quillon/Mechanics/MovingMechanicController.h"

namespace Game::Quillon {

namespace detail {

// The calls the level makes of a mechanic kind's own controller C, each only when C has it.
template <class T, class C>
struct ControllerCalls {
    static void Initialize(C& controller) {
        // A call C lacks compiles to nothing, without an error. A misspelt, private or differently
        // typed method in C is therefore skipped silently.
        if constexpr (requires { controller.Initialize(); }) controller.Initialize();
    }
    static void Setup(C& controller, const std::shared_ptr<T>& mechanic) {
        if constexpr (requires { controller.SetupMechanic(*mechanic); }) {
            // A null mechanic is dropped here, as SetupMechanic takes a reference.
            if (mechanic) controller.SetupMechanic(*mechanic);
        }
    }
    static void Tick(C& controller, const std::shared_ptr<T>& mechanic, float delta) {
        // The shared pointer form is tried first and wins if C has both. It gets the pointer
        // unchecked, so such a controller has to expect null; the reference form below is guarded.
        if constexpr (requires { controller.Tick(mechanic, delta); }) {
            controller.Tick(mechanic, delta);
        } else if constexpr (requires { controller.Tick(*mechanic, delta); }) {
            if (mechanic) controller.Tick(*mechanic, delta);
        }
    }
    static void TickAll(C& controller, float delta) {
        // Checked apart from the per-mechanic Tick, so a controller that has both forms gets both
        // calls.
        if constexpr (requires { controller.Tick(delta); }) controller.Tick(delta);
    }
};

}  // namespace detail

// Serves a mechanic kind's own controller through the level's controller contract, and
// hands it the level events it answers ("CoreGameplayEvent.START_GAME", "PAUSED", "REVIVE",
// "MechanicMoveEvent.STOPPED"). Register it with the dispatcher like any level object.
template <class T, class C>
class MovingControllerBinding final : public MovingMechanicController<T>,
                                      public Core::Events::HandlesEvents<MovingControllerBinding<T, C>> {
    using Calls = detail::ControllerCalls<T, C>;

public:
    using CellMechanicPtr = IMechanicController::CellMechanicPtr;

    // The controller must not be null, as the calls below dereference it without a check.
    explicit MovingControllerBinding(std::shared_ptr<C> controller,
                                     MechanicControllerFlags flags = MechanicControllerFlags::None)
        : _controller(std::move(controller)), _flags(flags) {}

    // Subscribes just to the events C has a method for, so the dispatcher has no empty handler to
    // call. A new event needs the same condition here and in its handler.
    static void DeclareHandlers(Core::Events::HandlerTable<MovingControllerBinding>& t) {
        if constexpr (requires(C & c) { c.OnStartGame(); }) {
            t.On(CoreGameplayEvent::START_GAME, &MovingControllerBinding::OnStartGame);
        }
        if constexpr (requires(C & c) { c.OnGamePaused(); }) {
            t.On(CoreGameplayEvent::PAUSED, &MovingControllerBinding::OnGamePaused);
        }
        if constexpr (requires(C & c) { c.OnRevive(); }) {
            t.On(CoreGameplayEvent::REVIVE, &MovingControllerBinding::OnRevive);
        }
        if constexpr (requires(C & c, const Game::Interface::Quillon::ICellMechanic& m) {
                          c.OnMechanicStopped(m);
                      }) {
            t.On(MechanicMoveEvent::STOPPED, &MovingControllerBinding::OnStopped);
        }
    }

    const std::shared_ptr<C>& Controller() const { return _controller; }
    MechanicControllerFlags Flags() const override { return _flags; }
    void Initialize() override { Calls::Initialize(*_controller); }
    void SetupMechanic(const CellMechanicPtr& mechanic) override {
        // A mechanic that does not cast to T reaches Setup as null and is ignored there.
        Calls::Setup(*_controller, ControllerCast<T>(mechanic));
    }
    // This is the call for the controller as a whole; single mechanics go through TickMechanic.
    // Declaring Tick here hides the base's overloads of that name, and the using line brings them
    // back.
    void Tick(float delta) override { Calls::TickAll(*_controller, delta); }
    using MovingMechanicController<T>::Tick;
    bool CanMoveToCell(const CellMechanicPtr& mechanic, Engine::Scene::Vec2Int cell) override {
        const auto typed = ControllerCast<T>(mechanic);
        // A mechanic that is not a T is not held back by this controller. CanMoveToCell,
        // OnMoveFinished and OnNewMove are called without a presence test, so a moving C must have
        // all three or the binding does not compile.
        return !typed || _controller->CanMoveToCell(*typed, cell);
    }

    void OnStartGame() {
        // The test is repeated so that this member still compiles for a C without the method, even
        // when called directly.
        if constexpr (requires(C & c) { c.OnStartGame(); }) _controller->OnStartGame();
    }
    void OnGamePaused() {
        if constexpr (requires(C & c) { c.OnGamePaused(); }) _controller->OnGamePaused();
    }
    void OnRevive() {
        if constexpr (requires(C & c) { c.OnRevive(); }) _controller->OnRevive();
    }
    void OnStopped(MechanicMoveEvent& event) {
        if constexpr (requires(C & c, const Game::Interface::Quillon::ICellMechanic& m) {
                          c.OnMechanicStopped(m);
                      }) {
            // An event may carry no mechanic, and then C is not told. The mechanic is passed on as
            // it came, not cast to T, so C may hear of stops by other kinds.
            if (event.Mechanic()) _controller->OnMechanicStopped(*event.Mechanic());
        }
    }

protected:
    void TickMechanic(const std::shared_ptr<T>& mechanic, float delta) override {
        Calls::Tick(*_controller, mechanic, delta);
    }
    void MoveFinished(const std::shared_ptr<T>& mechanic) override {
        if (mechanic) _controller->OnMoveFinished(*mechanic);
    }
    void NewMove(const std::shared_ptr<T>& mechanic) override {
        if (mechanic) _controller->OnNewMove(*mechanic);
    }

private:
    std::shared_ptr<C> _controller;
    MechanicControllerFlags _flags;
};

// The same for a kind that does not move.
template <class T, class C>
class ControllerBinding final : public MechanicController<T>,
                                public Core::Events::HandlesEvents<ControllerBinding<T, C>> {
    using Calls = detail::ControllerCalls<T, C>;

public:
    using CellMechanicPtr = IMechanicController::CellMechanicPtr;

    explicit ControllerBinding(std::shared_ptr<C> controller,
                               MechanicControllerFlags flags = MechanicControllerFlags::None)
        : _controller(std::move(controller)), _flags(flags) {}

    // Revive is the one event a still kind can receive; an OnStartGame or OnGamePaused in its
    // controller would compile but not be called from here.
    static void DeclareHandlers(Core::Events::HandlerTable<ControllerBinding>& t) {
        if constexpr (requires(C & c) { c.OnRevive(); })
            t.On(CoreGameplayEvent::REVIVE, &ControllerBinding::OnRevive);
    }

    const std::shared_ptr<C>& Controller() const { return _controller; }
    MechanicControllerFlags Flags() const override { return _flags; }
    void Initialize() override { Calls::Initialize(*_controller); }
    void SetupMechanic(const CellMechanicPtr& mechanic) override {
        Calls::Setup(*_controller, ControllerCast<T>(mechanic));
    }
    // As in the moving binding, the base's Tick overloads would be hidden without the using line.
    void Tick(float delta) override { Calls::TickAll(*_controller, delta); }
    using MechanicController<T>::Tick;

    void OnRevive() {
        if constexpr (requires(C & c) { c.OnRevive(); }) _controller->OnRevive();
    }

protected:
    void TickMechanic(const std::shared_ptr<T>& mechanic, float delta) override {
        Calls::Tick(*_controller, mechanic, delta);
    }

private:
    std::shared_ptr<C> _controller;
    MechanicControllerFlags _flags;
};

}  // namespace Game::Quillon
