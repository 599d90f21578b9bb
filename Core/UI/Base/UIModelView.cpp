/*
 * Drives a bound model's phases while awaiting the view's overridable hooks. Show and Hide each
 * put a fresh cancellation source into their slot, link it with the model's token and pass the
 * linked token to the hooks. Each run keeps its view, model and source in locals, since another
 * call may replace the members during an await. The slots also tell what is running: Hide returns
 * at once while a hide is under way, whereas Show may start over an earlier show.
 */
#include "Core/UI/Base/UIModelView.h"

#include <fmt/format.h>

#include <stdexcept>

#include "Core/Events/TypeNames.h"
#include "Engine/Log/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Tasks/OperationCanceledException.h"

namespace Core::UI {

using Engine::Tasks::CancellationToken;
using Engine::Tasks::CancellationTokenSource;
using Engine::Tasks::Task;

namespace {

// The view or its object may have been destroyed while a hook was being awaited.
void SetActiveIfAlive(const std::shared_ptr<UIModelView>& view, bool active) {
    if (!Engine::Scene::IsAlive(view)) return;
    auto object = view->GetGameObject();
    if (Engine::Scene::IsAlive(object)) object->SetActive(active);
}

// Ends a pending phase the way the run ended: cancelled, or failed with the error. The view
// logs the error itself, so the phase's failure counts as seen.
void End(UIModel::Source& phase, const std::exception_ptr& failure, bool canceled) {
    // A phase that has already ended keeps its result. If a show fails in its second hook,
    // ShowInitiation stays succeeded and only ShowCompletion takes the error.
    if (canceled) {
        phase.TrySetCanceled();
    } else if (phase.TrySetException(failure)) {
        (void)phase.Task().Exception();
    }
}

// Disposes a run's linked source however the run ends.
struct LinkedSource {
    std::shared_ptr<CancellationTokenSource> source;
    ~LinkedSource() {
        if (source) source->Dispose();
    }
};

}  // namespace

Task<> UIModelView::Initialize(std::shared_ptr<UIModel> model) {
    auto self = SharedFromThis<UIModelView>();
    try {
        if (model && !Accepts(*model))
            throw std::invalid_argument(fmt::format("{} does not take a model of {}",
                                                    Core::Events::TypeName(typeid(*self)),
                                                    Core::Events::TypeName(typeid(*model))));
        self->_model = model;
        co_await self->OnInitialize();
    } catch (const Engine::Tasks::OperationCanceledException&) {
        if (model) model->Destroy();
    } catch (const std::exception& error) {
        // When OnInitialize failed, _model still holds the destroyed model. A Show that follows
        // stops at that model's cancelled token.
        if (model) model->Destroy();
        Engine::Log::Exception("[UI] Initialize", error);
    }
}

Task<> UIModelView::Show() {
    auto self = SharedFromThis<UIModelView>();
    // The local copy keeps the source alive should cancelling let the hide run to its end, which
    // empties the slot.
    if (auto hide = _hideCancellation) hide->Cancel();
    auto source = std::make_shared<CancellationTokenSource>();
    _showCancellation = source;
    auto model = _model;
    std::exception_ptr failure;
    bool canceled = false;
    try {
        if (!model) throw std::logic_error("Model is null");
        LinkedSource linked{
            CancellationTokenSource::CreateLinkedTokenSource(source->Token(), model->CancellationToken())};
        const CancellationToken token = linked.source->Token();
        // A model destroyed before its show stops here, before a hook runs.
        model->CancellationToken().ThrowIfCancellationRequested();
        model->ShowInitiationSource->TrySetResult();
        co_await self->ShowInitiation(token);
        // A hook may return normally in spite of a cancellation. This check keeps such a run from
        // activating the object.
        token.ThrowIfCancellationRequested();
        SetActiveIfAlive(self, true);
        co_await self->ShowCompletion(token);
        // Only the model's token counts from here on. If the last hook finishes although this run
        // was cancelled, the phase still succeeds.
        model->CancellationToken().ThrowIfCancellationRequested();
        model->ShowCompletionSource->TrySetResult();
    } catch (const Engine::Tasks::OperationCanceledException&) {
        failure = std::current_exception();
        canceled = true;
    } catch (const std::exception& error) {
        failure = std::current_exception();
        Engine::Log::Exception("[UI] Show", error);
    }
    if (failure && model) {
        // The phases are ended before Destroy, which would otherwise cancel them and hide the real
        // error from whoever awaits them.
        End(*model->ShowInitiationSource, failure, canceled);
        End(*model->ShowCompletionSource, failure, canceled);
        if (!canceled) {
            model->Destroy();
            // Another model may have been bound during an await, and that one must stay.
            if (self->_model == model) self->_model = nullptr;
        }
    }
    source->Dispose();
    // A newer show may have taken the slot meanwhile.
    if (self->_showCancellation == source) self->_showCancellation = nullptr;
}

Task<> UIModelView::Hide() {
    auto self = SharedFromThis<UIModelView>();
    if (!_model) {
        Engine::Log::Warning("Model is null");
        co_return;
    }
    // A second hide is dropped while one is running, and the first goes on to end the phases.
    if (_hideCancellation) co_return;
    if (auto show = _showCancellation) show->Cancel();
    auto source = std::make_shared<CancellationTokenSource>();
    _hideCancellation = source;
    auto model = _model;
    std::exception_ptr failure;
    bool canceled = false;
    try {
        LinkedSource linked{
            CancellationTokenSource::CreateLinkedTokenSource(source->Token(), model->CancellationToken())};
        const CancellationToken token = linked.source->Token();
        model->CancellationToken().ThrowIfCancellationRequested();
        model->HideInitiationSource->TrySetResult();
        co_await self->HideInitiation(token);
        token.ThrowIfCancellationRequested();
        SetActiveIfAlive(self, false);
        co_await self->HideCompletion(token);
        model->CancellationToken().ThrowIfCancellationRequested();
        model->HideCompletionSource->TrySetResult();
        model->Dispose();
        if (self->_model == model) self->_model = nullptr;
    } catch (const Engine::Tasks::OperationCanceledException&) {
        failure = std::current_exception();
        canceled = true;
    } catch (const std::exception& error) {
        failure = std::current_exception();
        Engine::Log::Exception("[UI] Hide", error);
    }
    if (failure) {
        End(*model->HideInitiationSource, failure, canceled);
        End(*model->HideCompletionSource, failure, canceled);
        model->Destroy();
        if (self->_model == model) self->_model = nullptr;
    }
    source->Dispose();
    if (self->_hideCancellation == source) self->_hideCancellation = nullptr;
}

void UIModelView::OnDestroy() {
    // Runs first, while BoundModel still returns the model.
    OnDestroyed();
    // The member is emptied before the model is destroyed, so code resumed by the cancelled phases
    // finds no bound model. A running show or hide is cancelled through its linked token.
    if (auto model = std::move(_model)) model->Destroy();
}

// The default hooks finish at once, so a view that overrides none of them passes through its
// phases without waiting.
Task<> UIModelView::OnInitialize() {
    return Engine::Tasks::CompletedTask();
}
Task<> UIModelView::ShowInitiation(CancellationToken) {
    return Engine::Tasks::CompletedTask();
}
Task<> UIModelView::ShowCompletion(CancellationToken) {
    return Engine::Tasks::CompletedTask();
}
Task<> UIModelView::HideInitiation(CancellationToken) {
    return Engine::Tasks::CompletedTask();
}
Task<> UIModelView::HideCompletion(CancellationToken) {
    return Engine::Tasks::CompletedTask();
}

}  // namespace Core::UI
