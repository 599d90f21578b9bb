/*
 * Runs the show and hide of a view without a model as coroutines made of an initiation phase, a
 * switch of the object's active state and a completion phase. Each run owns a cancellation source,
 * published in a member, through which the opposite run can stop it.
 */
#include "Core/UI/Base/UIComponent.h"

#include "Engine/Log/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Tasks/OperationCanceledException.h"

namespace Core::UI {

using Engine::Tasks::CancellationToken;
using Engine::Tasks::CancellationTokenSource;
using Engine::Tasks::Task;

namespace {

// The view and its object are checked separately, since a phase may have destroyed either.
void SetActiveIfAlive(const std::shared_ptr<UIComponent<>>& view, bool active) {
    if (!Engine::Scene::IsAlive(view)) return;
    auto object = view->GetGameObject();
    if (Engine::Scene::IsAlive(object)) object->SetActive(active);
}

}  // namespace

Task<> UIComponent<void>::Show() {
    // Held in the coroutine, so the view outlives each await even if its other owners let go.
    auto self = SharedFromThis<UIComponent<>>();
    if (auto hide = _hideCancellation) hide->Cancel();
    auto source = std::make_shared<CancellationTokenSource>();
    _showCancellation = source;
    try {
        const CancellationToken token = source->Token();
        co_await self->ShowInitiation(token);
        // An override may ignore its token; without this check a show cancelled by a hide would
        // still activate the object.
        token.ThrowIfCancellationRequested();
        SetActiveIfAlive(self, true);
        co_await self->ShowCompletion(token);
        token.ThrowIfCancellationRequested();
    } catch (const Engine::Tasks::OperationCanceledException&) {
    } catch (const std::exception& error) {
        Engine::Log::Exception("[UI] Show", error);
    }
    source->Dispose();
    // A newer show may have taken the slot meanwhile.
    if (self->_showCancellation == source) self->_showCancellation = nullptr;
}

Task<> UIComponent<void>::Hide() {
    auto self = SharedFromThis<UIComponent<>>();
    if (auto show = _showCancellation) show->Cancel();
    auto source = std::make_shared<CancellationTokenSource>();
    _hideCancellation = source;
    try {
        const CancellationToken token = source->Token();
        co_await self->HideInitiation(token);
        token.ThrowIfCancellationRequested();
        // HideInitiation runs before the object is deactivated, HideCompletion after it.
        SetActiveIfAlive(self, false);
        co_await self->HideCompletion(token);
        token.ThrowIfCancellationRequested();
    } catch (const Engine::Tasks::OperationCanceledException&) {
    } catch (const std::exception& error) {
        Engine::Log::Exception("[UI] Hide", error);
    }
    source->Dispose();
    if (self->_hideCancellation == source) self->_hideCancellation = nullptr;
}

// The default phases are already complete, so a view overrides just those it needs and the rest
// add no wait.
Task<> UIComponent<void>::ShowInitiation(CancellationToken) {
    return Engine::Tasks::CompletedTask();
}
Task<> UIComponent<void>::ShowCompletion(CancellationToken) {
    return Engine::Tasks::CompletedTask();
}
Task<> UIComponent<void>::HideInitiation(CancellationToken) {
    return Engine::Tasks::CompletedTask();
}
Task<> UIComponent<void>::HideCompletion(CancellationToken) {
    return Engine::Tasks::CompletedTask();
}

}  // namespace Core::UI
