/*
 * Places the hand on its target and plays a press: Start once, then Push repeating until
 * HideInitiation puts End on the same track. The press runs beside the show under the model's
 * token, not the token of the show.
 */
#include "Game/Advisor/HandAdvisor.h"

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tasks/Awaitables.h"
#include "Engine/UI/Canvas.h"

namespace Game::Advisor {

Engine::Tasks::Task<> HandAdvisor::ShowInitiation(Engine::Tasks::CancellationToken token) {
    auto self = SharedFromThis<HandAdvisor>();
    co_await self->Advisor::ShowInitiation(token);
    auto model = self->Model();
    if (!model) co_return;
    if (auto canvas = self->Canvas()) {
        canvas->SetOverrideSorting(model->OverrideSorting());
        canvas->SetSortingOrder(model->SortingOrder());
    }
    // Without a target the hand stays where it is, but the press still plays.
    if (auto& target = model->Target()) {
        auto position = target->Position();
        self->GetTransform()->SetPosition({position.x, position.y, 0.f});
    }
    // Not awaited, so the show completes without waiting for the Start animation.
    self->StartAnimation(model->CancellationToken()).Forget();
}

Engine::Tasks::Task<> HandAdvisor::StartAnimation(Engine::Tasks::CancellationToken token) {
    auto self = SharedFromThis<HandAdvisor>();
    auto skeleton = self->Skeleton();
    if (!skeleton) co_return;
    skeleton->SetAnimation(0, Start, false);
    co_await Engine::Tasks::Delay(skeleton->AnimationDuration(Start), token);
    // The local pointer keeps the component's memory but not its place in the scene; it may have
    // been destroyed during the delay, so it is checked before it is used again.
    if (!Engine::Scene::IsAlive(skeleton)) co_return;
    skeleton->SetAnimation(0, Push, true);
}

Engine::Tasks::Task<> HandAdvisor::HideInitiation(Engine::Tasks::CancellationToken token) {
    if (auto skeleton = Skeleton()) skeleton->SetAnimation(0, End, false);
    return Advisor::HideInitiation(token);
}

}  // namespace Game::Advisor
