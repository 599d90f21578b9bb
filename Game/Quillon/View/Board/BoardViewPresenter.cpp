/*
 * Builds the level's board view from its template when the game start is prepared, and joins it to
 * the board model, the gameplay, the feedback and the tap input. Inject must run first, because
 * Prepare locks the stored container and reads the context and the config. Prepare then fills the
 * shared members in order: board, view, binding, feedback, tap connection, swipe area. Later
 * events and taps find their target through those members, and Dispose releases the binding, the
 * feedback and the tap.
 */
#include "Game/Quillon/View/Board/BoardViewPresenter.h"

#include "Engine/Container/Container.h"
#include "Engine/Container/Injector.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/Scene/Transform.h"
#include "Game/Quillon/Board/MechanicBoard.h"
#include "Game/Quillon/Events/CoreGameplayEvent.h"
#include "Game/Quillon/Joystick/BoardRaycastManager.h"
#include "Game/Quillon/Joystick/BoardTapLayer.h"
#include "Game/Quillon/Joystick/JoystickController.h"
#include "Game/Quillon/Joystick/JoystickView.h"
#include "Game/Quillon/Manager/QuillonGameContext.h"
#include "Game/Quillon/Manager/QuillonGameplayManager.h"
#include "Game/Quillon/Mechanics/Booster/BoosterEvent.h"
#include "Game/Quillon/Mechanics/Competitor/CompetitorBotController.h"
#include "Game/Quillon/Mechanics/Mosquito/MosquitoBotController.h"
#include "Game/Quillon/Mechanics/Player/PlayerMechanicController.h"
#include "Game/Quillon/Mechanics/Sprinkler/SprinklerBotController.h"
#include "Game/Quillon/Mechanics/Tank/TankBotController.h"
#include "Game/Quillon/View/Board/BoardTemplates.h"
#include "Game/Quillon/View/Board/BoardViewBinding.h"
#include "Game/Quillon/View/Board/BoardViewConfig.h"
#include "Game/Quillon/View/Board/BoardViewFeedback.h"
#include "Game/Quillon/View/Board/QuillonBoardView.h"
#include "Game/Quillon/View/Mechanics/IMechanicViewFactory.h"
#include "Game/Quillon/View/WorldLayout/WorldLayoutManager.h"
#include "Game/Quillon/View/WorldLayout/WorldLayoutTarget.h"

namespace Game::Quillon {

namespace {

// Passed to Instantiate as its callback, so a new tree gets its services from the level's own
// container. Components that do not implement IInjectable are passed over.
void InjectTree(Engine::Container::Container& container,
                const std::shared_ptr<Engine::Scene::GameObject>& root) {
    for (auto& component : root->GetComponentsInChildren<Engine::Scene::Component>(true)) {
        if (std::dynamic_pointer_cast<Engine::Container::IInjectable>(component)) container.Inject(component);
    }
}

// A null from TryResolve means the level has no controller of this kind, and nothing is followed.
template <class C>
void FollowBot(Engine::Container::Container& container, BoardViewFeedback& feedback) {
    if (auto bots = container.TryResolve<C>()) feedback.Follow(*bots);
}

}  // namespace

void BoardViewPresenter::DeclareHandlers(Core::Events::HandlerTable<BoardViewPresenter>& t) {
    t.On(CoreGameplayEvent::START_GAME_PREPARE, &BoardViewPresenter::Prepare);
    t.On(BoosterEvent::ACTIVATED, &BoardViewPresenter::OnBoosterActivated);
}

// Defined here because deleting the unique_ptr to BoardViewFeedback needs the complete class,
// which the header only declares.
BoardViewPresenter::~BoardViewPresenter() = default;

// _feedback is null before Prepare and after Dispose, so a booster fired then is ignored, as is an
// event without a mechanic.
void BoardViewPresenter::OnBoosterActivated(BoosterEvent& event) {
    if (_feedback && event.Mechanic()) _feedback->Activate(*event.Mechanic(), event.CellPosition());
}

void BoardViewPresenter::Inject(Engine::Container::Injector& injector) {
    // Held weakly: the container keeps this presenter as its single instance, so a shared pointer
    // back would form a cycle.
    _container = injector.Source().weak_from_this();
    _context = injector.Get<QuillonGameContext>();
    _config = injector.Get<BoardViewConfig>();
}

void BoardViewPresenter::Prepare() {
    auto container = _container.lock();
    // Dispose leaves _boardView set, so a call after it stops here too. Without a live container
    // nothing could be resolved or injected.
    if (_boardView || !container) return;
    auto gameplay = container->TryResolve<QuillonGameplayManager>();
    // True only when a gameplay manager exists and already has its board; it also decides below
    // whether gameplay and controllers are hooked up.
    const bool played = gameplay && gameplay->Board();
    // A board given through SetBoard wins, then the gameplay's own, and failing both a new one
    // over the context's grid.
    if (!_board) _board = played ? gameplay->Board() : std::make_shared<MechanicBoard>(_context->Grid());
    auto& registry = Engine::Scene::TemplateRegistry::Instance();
    auto root = registry.Instantiate(
        _config->BoardTemplate(), nullptr,
        [&](const std::shared_ptr<Engine::Scene::GameObject>& tree) { InjectTree(*container, tree); });
    _boardView = root->GetComponent<QuillonBoardView>();
    if (auto layout = container->TryResolve<WorldLayoutManager>()) {
        if (auto target = root->GetComponent<WorldLayoutTarget>()) target->Inject(layout);
    }
    _binding = std::make_shared<BoardViewBinding>(_boardView, _board);
    _binding->Attach();
    _feedback = std::make_unique<BoardViewFeedback>(_boardView);
    // The level's controllers exist once the gameplay has its board.
    if (played) {
        gameplay->SetBoardView(_boardView);
        if (auto piece = container->TryResolve<PlayerMechanicController>()) _feedback->Follow(*piece);
        FollowBot<CompetitorBotController>(*container, *_feedback);
        FollowBot<MosquitoBotController>(*container, *_feedback);
        FollowBot<TankBotController>(*container, *_feedback);
        FollowBot<SprinklerBotController>(*container, *_feedback);
    }

    if (auto tap = _boardView->BoardTapLayer()) {
        // A strong capture would keep the presenter, and the board view it owns, alive for as long
        // as the tap signal holds this handler.
        std::weak_ptr<BoardViewPresenter> weak = weak_from_this();
        _tap = tap->OnTap().Connect([weak](Engine::Scene::Vec3 world) {
            auto self = weak.lock();
            if (!self || !self->_boardView) return;
            const auto cell = self->_boardView->GetCellPosition(world);
            // A tap beside the board or on a gap also converts to a position, so it is dropped
            // here before it reaches the gameplay.
            if (!self->_context->Grid()->IsCellExists(cell)) return;
            // Resolved again at each tap rather than captured, so a tap after the container has
            // gone does nothing.
            if (auto gameplay = self->_container.lock()
                                    ? self->_container.lock()->TryResolve<QuillonGameplayManager>()
                                    : nullptr)
                gameplay->CellClick(cell);
        });
    }
    // Asking first lets a scene without this template go on; _joystick then stays null.
    if (registry.Contains(BoardTemplates::SwipeArea)) {
        _swipeArea = registry.Instantiate(
            BoardTemplates::SwipeArea, nullptr,
            [&](const std::shared_ptr<Engine::Scene::GameObject>& tree) { InjectTree(*container, tree); });
        _joystick = _swipeArea->GetComponentInChildren<JoystickView>(true);
    }
}

Engine::Scene::Vec3 BoardViewPresenter::GetWorldPosition(Engine::Scene::Vec2Int cell) const {
    // The shared pointer can outlast the scene object, hence the IsAlive test. Without a live
    // view, cell (3, 5) gives (3, 5, 0).
    if (_boardView && Engine::Scene::IsAlive(_boardView)) return _boardView->GetWorldPosition(cell);
    return {static_cast<float>(cell.x), static_cast<float>(cell.y), 0.f};
}

void BoardViewPresenter::Dispose() {
    // Detached explicitly, because the binding is shared and another holder could keep it alive
    // past the reset.
    if (_binding) _binding->Detach();
    _binding.reset();
    _feedback.reset();
    _tap.Disconnect();
}

void BindBoardView(Engine::Container::Container& container) {
    BoardTemplates::Register();
    container.Bind<IJoystickInput, JoystickController>().To<JoystickController>().AsSingle().NonLazy();
    container.Bind<BoardRaycastManager>().AsSingle();
    // IfNotBound keeps an earlier binding, so a scene with its own config or view factory must
    // bind it before this call.
    container.Bind<BoardViewConfig>().IfNotBound().FromInstance(BoardTemplates::Config());
    container.Bind<IMechanicViewFactory>().IfNotBound().FromInstance(BoardTemplates::ViewFactory());
    // NonLazy creates the presenter without waiting for a request; it has to exist before the
    // prepare event to hear it.
    container.Bind<BoardViewPresenter, IFlyBoardPositions>().To<BoardViewPresenter>().AsSingle().NonLazy();
}

}  // namespace Game::Quillon
