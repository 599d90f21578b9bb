/*
 * Builds the board and token from configured templates, then keeps the board aligned with an
 * anchor in the interface. Inject must run first, since the other steps read the config and
 * cameras it stores. Initialize creates the board before the token, because the token is
 * initialized against a generated board. Frame updates, the show event and the progress walk do
 * nothing while no board exists.
 */
#include "Game/JourneyMeta/View/ViewManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Core/Events/EventDispatcher.h"
#include "Core/Events/HandlerTable.h"
#include "Core/UI/Hud/HUDEvent.h"
#include "Core/UI/Layout/AnchorManager.h"
#include "Engine/Container/Container.h"
#include "Engine/Container/Injector.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tasks/Awaitables.h"
#include "Game/Interface/GameFlow/CameraId.h"
#include "Game/JourneyMeta/View/BoardView.h"
#include "Game/JourneyMeta/View/JourneyEvent.h"
#include "Game/JourneyMeta/View/TemplateInstantiator.h"
#include "Game/JourneyMeta/View/TokenView.h"
#include "Game/JourneyMeta/View/ViewConfig.h"

namespace Game::JourneyMeta::View {

using Engine::Tasks::CancellationToken;
using Engine::Tasks::Task;
using Game::Interface::GameFlow::CameraId;

namespace {

// The engine's approximate float equality.
bool Approximately(float a, float b) {
    // The tolerance grows with the values and has a floor near zero: around 500 it is 0.0005,
    // while below about 0.95 the floor of roughly 9.5e-7 takes over.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                       std::numeric_limits<float>::epsilon() * 8.f);
}

}  // namespace

void ViewManager::Inject(Engine::Container::Injector& injector) {
    // Held weakly, so this object does not keep the container alive; Initialize locks it when
    // templates are needed.
    _instantiator = injector.Source().weak_from_this();
    _viewConfig = injector.Get<ViewConfig>();
    _gameplayCamera = injector.TryGet<Engine::Render::Camera>(CameraId::GAMEPLAY);
    _uiCamera = injector.TryGet<Engine::Render::Camera>(CameraId::UI);
    _dispatcher = injector.TryGet<Core::Events::EventDispatcher>();
}

void ViewManager::DeclareHandlers(Core::Events::HandlerTable<ViewManager>& table) {
    table.On(Core::UI::HUDEvent::SHOW_COMPLETION, &ViewManager::OnShowCompletion, 0);
}

Task<> ViewManager::Initialize(int currentLevel, bool hasNewProgress) {
    // The coroutine's own reference keeps the manager alive while GenerateBoard is suspended.
    auto self = shared_from_this();
    auto config = self->_viewConfig;
    if (config->Container.empty()) co_return;
    // Level 0 has no earlier level to walk from, so the board is generated as if there were no new
    // progress.
    if (hasNewProgress && currentLevel == 0) hasNewProgress = false;
    if (self->_gameplayCamera) self->_gameplayCamera->SetOrthographicSize(config->OrthographicSize);

    auto container = self->_instantiator.lock();
    auto board = InstantiateTemplate(container.get(), config->Container, nullptr, "Container");
    self->_boardView = board ? board->GetComponent<BoardView>() : nullptr;
    if (!self->_boardView) co_return;
    co_await self->_boardView->GenerateBoard(currentLevel, hasNewProgress);

    auto token = InstantiateTemplate(container.get(), config->Token, nullptr, "Token");
    self->_tokenView = token ? token->GetComponent<TokenView>() : nullptr;
    if (self->_tokenView) self->_tokenView->Initialize(*self->_boardView);
}

void ViewManager::UpdateBoardPosition() {
    if (!_boardView) return;
    std::shared_ptr<Engine::Scene::Transform> anchor;
    if (!Core::UI::AnchorManager::TryGetAnchor(PlayButtonAnchor, anchor) || !anchor) return;
    const auto world = anchor->Position();
    // A resting anchor ends the work here, before any camera conversion. Only the height is
    // compared, so a purely sideways move does not shift the board.
    if (Approximately(world.y, _lastAnchorPosY)) return;
    _lastAnchorPosY = world.y;
    if (!_gameplayCamera) return;
    // Without a UI camera the interface is a screen-space overlay: its world is the screen.
    auto position = _uiCamera ? _gameplayCamera->ViewportToWorldPoint(_uiCamera->WorldToViewportPoint(world))
                              : _gameplayCamera->ScreenToWorldPoint({world.x, world.y, 0.f});
    position.y += _viewConfig->FieldRootOffsetY;
    // The converted point's depth comes from the cameras; the root keeps its own depth so that the
    // move stays in its plane.
    position.z = _boardView->Root()->Position().z;
    _boardView->Root()->SetPosition(position);
}

bool ViewManager::CanAnimateProgress() const {
    return _boardView && _boardView->PreviousCellView() != nullptr;
}

Task<> ViewManager::AnimateProgress(CancellationToken token) {
    auto self = shared_from_this();
    // Local shared copies of the board, and of the token view below, keep both alive across the
    // awaits even if the members change meanwhile.
    auto board = self->_boardView;
    if (!board) co_return;
    co_await Engine::Tasks::Delay(self->_viewConfig->DelayForStartMetaProgress, token);
    auto tokenView = self->_tokenView;
    if (tokenView) co_await tokenView->HideAnim(token);
    co_await board->ScrollToNextCell(token);
    // Stops a cancelled walk before the event goes out and the next cell activates, even when the
    // awaits above returned normally.
    if (token.IsCancellationRequested()) co_return;
    if (auto dispatcher = self->_dispatcher) dispatcher->Dispatch(JourneyEvent());
    // Not awaited: the token's show animation runs alongside the cell's activation, and the walk's
    // end does not wait for it.
    if (tokenView) tokenView->ShowAnim(token).Forget();
    co_await board->ActivateNextCell(token);
}

void ViewManager::OnShowCompletion() {
    if (!_boardView) return;
    _boardView->AdaptAnchors();
    if (_tokenView) _tokenView->Initialize(*_boardView);
}

}  // namespace Game::JourneyMeta::View
