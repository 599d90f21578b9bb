/*
 * Places the token under the board's root and runs its show and hide steps, keeping the shown flag
 * and the visual in step through SetShown.
 */
#include "Game/JourneyMeta/View/TokenView.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tasks/Awaitables.h"
#include "Game/JourneyMeta/View/BoardView.h"

namespace Game::JourneyMeta::View {

void TokenView::Initialize(const BoardView& board) {
    auto root = board.Root();
    if (!root) return;
    auto transform = GetTransform();
    transform->SetParent(root, false);
    // Set after parenting, because the offsets are measured from the root. With a z offset of 0
    // the token sits at z -1.5.
    transform->SetLocalPosition({0.f, _heightOffset, _zOffset - 1.5f});
}

void TokenView::SetShown(bool shown) {
    _shown = shown;
    if (auto visual = _visual.lock(); Engine::Scene::IsAlive(visual)) visual->SetActive(shown);
}

Engine::Tasks::Task<> TokenView::HideAnim(Engine::Tasks::CancellationToken token) {
    if (token.IsCancellationRequested()) co_return;
    auto self = SharedFromThis<TokenView>();
    self->_player.Trigger(HideTrigger);
    self->SetShown(false);
    co_await Engine::Tasks::Delay(self->_animDuration, token);
}

Engine::Tasks::Task<> TokenView::ShowAnim(Engine::Tasks::CancellationToken token) {
    auto self = SharedFromThis<TokenView>();
    co_await Engine::Tasks::Delay(self->_delayAppear, token);
    // The wait may end after a cancel or after the token was destroyed; self keeps the memory
    // valid, not the scene object alive.
    if (token.IsCancellationRequested() || !Engine::Scene::IsAlive(self)) co_return;
    self->_player.Trigger(ShowTrigger);
    self->SetShown(true);
}

Engine::Scene::Vec3 TokenView::Position() const {
    // Undoes the lift from Initialize: world height 3 with an offset of 0.5 gives 2.5.
    return GetTransform()->Position() - Engine::Scene::Vec3::Up() * _heightOffset;
}

}  // namespace Game::JourneyMeta::View
