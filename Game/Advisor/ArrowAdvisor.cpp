/*
 * Shows the arrow in two steps: ShowInitiation makes it transparent, finds the target and places
 * it, and ShowCompletion makes it opaque. The target object is fetched once per show; LateUpdate
 * then only reads its position again.
 */
#include "Game/Advisor/ArrowAdvisor.h"

#include "Engine/Scene/Transform.h"
#include "Engine/UI/Canvas.h"

namespace Game::Advisor {

void ArrowAdvisor::MoveToTarget() {
    if (!_target) return;
    auto position = _target->Position();
    // Only x and y come from the target; z is fixed at 0.
    GetTransform()->SetPosition({position.x, position.y, 0.f});
}

Engine::Tasks::Task<> ArrowAdvisor::ShowInitiation(Engine::Tasks::CancellationToken token) {
    // The coroutine holds its own reference, so the view object outlives the awaits even if its
    // other owners let go.
    auto self = SharedFromThis<ArrowAdvisor>();
    auto model = self->Model();
    // Transparent before the first await, so the arrow is not seen at its old place.
    if (auto group = self->CanvasGroup()) group->SetAlpha(0.f);
    self->_target = model ? model->GetTarget() : nullptr;
    co_await self->Advisor::ShowInitiation(token);
    if (!model) co_return;
    self->MoveToTarget();
    self->GetTransform()->SetEulerAngles({0.f, 0.f, model->Rotation()});
    if (auto canvas = self->Canvas()) {
        canvas->SetOverrideSorting(model->OverrideSorting());
        canvas->SetSortingOrder(model->SortingOrder());
    }
}

Engine::Tasks::Task<> ArrowAdvisor::ShowCompletion(Engine::Tasks::CancellationToken token) {
    auto self = SharedFromThis<ArrowAdvisor>();
    co_await self->Advisor::ShowCompletion(token);
    if (auto group = self->CanvasGroup()) group->SetAlpha(1.f);
}

void ArrowAdvisor::LateUpdate() {
    auto model = Model();
    if (model && model->Follow()) MoveToTarget();
}

}  // namespace Game::Advisor
