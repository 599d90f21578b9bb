#include "Game/Quillon/View/Board/BoardViewPresenter.h"

#include "Engine/Container/Container.h"
#include "Engine/Container/Injector.h"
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
#include "Game/Quillon/View/Board/BoardTemplates.h"
#include "Game/Quillon/View/Board/BoardViewBinding.h"
#include "Game/Quillon/View/Board/BoardViewConfig.h"
#include "Game/Quillon/View/Board/QuillonBoardView.h"
#include "Game/Quillon/View/Mechanics/IMechanicViewFactory.h"
#include "Game/Quillon/View/WorldLayout/WorldLayoutManager.h"
#include "Game/Quillon/View/WorldLayout/WorldLayoutTarget.h"

namespace Game::Quillon {

namespace {

void InjectTree(Engine::Container::Container& container,
                const std::shared_ptr<Engine::Scene::GameObject>& root) {
    for (auto& component : root->GetComponentsInChildren<Engine::Scene::Component>(true)) {
        if (std::dynamic_pointer_cast<Engine::Container::IInjectable>(component)) container.Inject(component);
    }
}

}  // namespace

void BoardViewPresenter::DeclareHandlers(Core::Events::HandlerTable<BoardViewPresenter>& t) {
    t.On(CoreGameplayEvent::START_GAME_PREPARE, &BoardViewPresenter::Prepare);
}

void BoardViewPresenter::Inject(Engine::Container::Injector& injector) {
    _container = injector.Source().weak_from_this();
    _context = injector.Get<QuillonGameContext>();
    _config = injector.Get<BoardViewConfig>();
}

void BoardViewPresenter::Prepare() {
    auto container = _container.lock();
    if (_boardView || !container) return;
    if (!_board) {
        auto gameplay = container->TryResolve<QuillonGameplayManager>();
        _board = gameplay && gameplay->Board() ? gameplay->Board()
                                               : std::make_shared<MechanicBoard>(_context->Grid());
    }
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

    if (auto tap = _boardView->BoardTapLayer()) {
        std::weak_ptr<BoardViewPresenter> weak = weak_from_this();
        _tap = tap->OnTap().Connect([weak](Engine::Scene::Vec3 world) {
            auto self = weak.lock();
            if (!self || !self->_boardView) return;
            const auto cell = self->_boardView->GetCellPosition(world);
            if (!self->_context->Grid()->IsCellExists(cell)) return;
            if (auto gameplay = self->_container.lock()
                                    ? self->_container.lock()->TryResolve<QuillonGameplayManager>()
                                    : nullptr)
                gameplay->CellClick(cell);
        });
    }
    if (registry.Contains(BoardTemplates::SwipeArea)) {
        _swipeArea = registry.Instantiate(
            BoardTemplates::SwipeArea, nullptr,
            [&](const std::shared_ptr<Engine::Scene::GameObject>& tree) { InjectTree(*container, tree); });
        _joystick = _swipeArea->GetComponentInChildren<JoystickView>(true);
    }
}

void BoardViewPresenter::Dispose() {
    if (_binding) _binding->Detach();
    _binding.reset();
    _tap.Disconnect();
}

void BindBoardView(Engine::Container::Container& container) {
    BoardTemplates::Register();
    container.Bind<IJoystickInput, JoystickController>().To<JoystickController>().AsSingle().NonLazy();
    container.Bind<BoardRaycastManager>().AsSingle();
    container.Bind<BoardViewConfig>().IfNotBound().FromInstance(BoardTemplates::Config());
    container.Bind<IMechanicViewFactory>().IfNotBound().FromInstance(BoardTemplates::ViewFactory());
    container.Bind<BoardViewPresenter>().AsSingle().NonLazy();
}

}  // namespace Game::Quillon
