#pragma once

#include <memory>

#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Engine/Container/IDisposable.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Runtime/Signal.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Math.h"
#include "Game/Quillon/View/Fly/IFlyBoardPositions.h"

namespace Engine::Container {
class Container;
}

namespace Game::Quillon {

class BoardViewBinding;
class BoardViewConfig;
class BoardViewFeedback;
class BoosterEvent;
class JoystickView;
class MechanicBoard;
class QuillonBoardView;
class QuillonGameContext;

// Puts the level on screen when it is prepared ("CoreGameplayEvent.START_GAME_PREPARE"):
// the board template, injected and built from the level's grid, following the board from
// then on, its taps sent to the gameplay as cell clicks, and the swipe area. One per level
// scene. It answers where a cell stands for the flights that leave the board.
class BoardViewPresenter final : public Core::Events::HandlesEvents<BoardViewPresenter>,
                                 public IFlyBoardPositions,
                                 public Engine::Container::IInjectable,
                                 public Engine::Container::IDisposable,
                                 public std::enable_shared_from_this<BoardViewPresenter> {
public:
    static void DeclareHandlers(Core::Events::HandlerTable<BoardViewPresenter>& t);
    void Inject(Engine::Container::Injector& injector) override;
    void Dispose() override;
    ~BoardViewPresenter() override;

    // Builds the board once; later calls do nothing.
    void Prepare();
    // A fired booster's view plays its activation.
    void OnBoosterActivated(BoosterEvent& event);
    // Follows this board (the gameplay's) instead of the one found in the container.
    void SetBoard(std::shared_ptr<MechanicBoard> board) { _board = std::move(board); }

    const std::shared_ptr<QuillonBoardView>& BoardView() const { return _boardView; }
    // The cell's origin corner on the board view; before the board is built, the cell itself.
    Engine::Scene::Vec3 GetWorldPosition(Engine::Scene::Vec2Int cell) const override;
    const std::shared_ptr<JoystickView>& Joystick() const { return _joystick; }

private:
    std::weak_ptr<Engine::Container::Container> _container;
    std::shared_ptr<QuillonGameContext> _context;
    std::shared_ptr<BoardViewConfig> _config;
    std::shared_ptr<MechanicBoard> _board;
    std::shared_ptr<BoardViewBinding> _binding;
    std::unique_ptr<BoardViewFeedback> _feedback;
    std::shared_ptr<QuillonBoardView> _boardView;
    std::shared_ptr<Engine::Scene::GameObject> _swipeArea;
    std::shared_ptr<JoystickView> _joystick;
    Engine::Runtime::Connection _tap;
};

// Binds the level scene's board presentation: the joystick (behind IJoystickInput), the
// board's raycast manager, the flat-shape board look and view factory unless others are
// bound, and the presenter that builds the board when the level is prepared (also the
// level's IFlyBoardPositions).
void BindBoardView(Engine::Container::Container& container);

}  // namespace Game::Quillon
