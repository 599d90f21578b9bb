/*
 * Keeps the list of mechanic views on one cell in step with the scene tree. Views enter by being
 * parented under the root and appended, and lookups go from a mechanic to its view through that
 * list. Removal takes the view off the list first, then plays sound and effect, and destroys the
 * object last, at once or after its own animation.
 */
#include "Game/Quillon/View/Board/BoardCellView.h"

#include <algorithm>
#include <exception>

#include "Engine/Log/Log.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/Scene/Transform.h"
#include "Game/Quillon/Mechanics/IDestroyAsyncAbility.h"
#include "Game/Quillon/Mechanics/IDestroySoundAbility.h"
#include "Game/Quillon/Mechanics/StopBot/IStopBotListener.h"
#include "Game/Quillon/View/Effects/DestroyEffectView.h"
#include "Game/Quillon/View/Effects/IDestroyEffectAbility.h"
#include "Game/Quillon/View/Mechanics/IDamageAnimationView.h"
#include "Game/Quillon/View/Mechanics/IMechanicDestroyView.h"

namespace Game::Quillon {

std::shared_ptr<Engine::Scene::GameObject> BoardCellView::GetRoot() const {
    return _root ? _root : GetGameObject();
}

void BoardCellView::AddMechanicView(const MechanicViewPtr& view) {
    if (!view) return;
    auto object = view->ViewComponent().GetGameObject();
    object->SetParent(GetRoot(), true);
    // Set after the reparenting, because a local position is relative to the current parent.
    object->GetTransform()->SetLocalPosition({0.f, 0.f, 0.f});
    _views.push_back(view);
}

void BoardCellView::TransferMechanicView(const MechanicViewPtr& view) {
    if (!view) {
        Engine::Log::Error("Transferring null mechanic view");
        return;
    }
    view->ViewComponent().GetGameObject()->SetParent(GetRoot(), true);
    _views.push_back(view);
}

void BoardCellView::RemoveMechanicView(const MechanicViewPtr& view) {
    auto it = std::find(_views.begin(), _views.end(), view);
    if (it != _views.end()) _views.erase(it);
}

MechanicViewPtr BoardCellView::GetMechanicView(
    const Game::Interface::Quillon::ICellMechanic& mechanic) const {
    for (const auto& view : _views) {
        // Matches by address, not by kind, so two equal mechanics on one cell keep separate views.
        if (view->GetMechanic().get() == &mechanic) return view;
    }
    return nullptr;
}

std::vector<MechanicViewPtr> BoardCellView::GetStopBotAffectedView() const {
    std::vector<MechanicViewPtr> affected;
    for (const auto& view : _views) {
        if (FindViewAbility<IStopBotListener>(*view)) affected.push_back(view);
    }
    return affected;
}

void BoardCellView::PlayDamageAnimation(const Game::Interface::Quillon::ICellMechanic& mechanic) const {
    auto view = GetMechanicView(mechanic);
    if (!view) return;
    if (auto damage = FindViewAbility<IDamageAnimationView>(*view)) damage->PlayDamageAnimation();
}

bool BoardCellView::TryRemoveMechanicView(const Game::Interface::Quillon::ICellMechanic& mechanic) {
    auto view = GetMechanicView(mechanic);
    if (!view) return false;
    // The local shared pointer keeps the view alive for the steps below once the list has dropped
    // it.
    RemoveMechanicView(view);
    if (auto sound = FindViewAbility<IDestroySoundAbility>(*view)) sound->PlayDestroySound();
    PlayDestroyEffect(*view);
    auto object = view->ViewComponent().GetGameObject();
    if (auto ability = FindViewAbility<IDestroyAsyncAbility>(*view))
        DestroyAfterAnimation(std::move(ability), std::move(object)).Forget();
    else
        Engine::Scene::Destroy(object);
    return true;
}

void BoardCellView::PlayDestroyEffect(IMechanicView& view) {
    // A view's own destroy effect takes precedence over a named template.
    if (auto own = FindViewAbility<IMechanicDestroyView>(view)) {
        own->PlayDestroyEffect();
        return;
    }
    // A view that names an effect template gets a copy of it where it stands.
    auto effect = FindViewAbility<IDestroyEffectAbility>(view);
    if (!effect || effect->DestroyEffect().empty()) return;
    auto& registry = Engine::Scene::TemplateRegistry::Instance();
    // An effect name that is not registered is skipped without an error.
    if (!registry.Contains(effect->DestroyEffect())) return;
    // The copy gets no parent, so destroying the view's object right afterwards does not take the
    // effect with it.
    auto copy = registry.Instantiate(effect->DestroyEffect(), nullptr,
                                     view.ViewComponent().GetTransform()->Position(),
                                     Engine::Scene::Quaternion::Identity());
    if (auto play = copy->GetComponent<DestroyEffectView>()) play->Play();
}

Engine::Tasks::Task<> BoardCellView::DestroyAfterAnimation(
    std::shared_ptr<IDestroyAsyncAbility> ability, std::shared_ptr<Engine::Scene::GameObject> object) {
    // The error is held back so that the object is destroyed on both paths, then rethrown into the
    // task. Both parameters are held by value, which keeps them alive while the animation is
    // awaited.
    std::exception_ptr error;
    try {
        co_await ability->DestroyViewAsync();
    } catch (...) {
        error = std::current_exception();
    }
    // A failed animation must not leave the view on the board for the rest of the level.
    Engine::Scene::Destroy(object);
    if (error) std::rethrow_exception(error);
}

}  // namespace Game::Quillon
