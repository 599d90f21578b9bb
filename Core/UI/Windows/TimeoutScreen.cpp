/*
 * Runs two waits beside each showing of the screen. One starts at initialization and hides the
 * screen when the operation finishes; the other starts after the show and unlocks the abort once
 * the time limit has passed. The closable flag joins them to the input: back, veil and close all
 * pass through the same gate. A session token, renewed at each initialization and cancelled on
 * hide or destroy, ends the wait for the limit.
 */
#include "Core/UI/Windows/TimeoutScreen.h"

#include "Core/Localization/LocalizationModule.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Tasks/Awaitables.h"
#include "Engine/Tasks/OperationCanceledException.h"
#include "Engine/Tasks/WithCancellation.h"

namespace Core::UI {

using Engine::Tasks::CancellationToken;
using Engine::Tasks::Task;

namespace {

// Labels are optional and may already be destroyed, in which case nothing happens.
void Activate(const std::shared_ptr<Core::Localization::LocalizationModule>& label, bool active) {
    if (label && Engine::Scene::IsAlive(label.get())) label->GetGameObject()->SetActive(active);
}

}  // namespace

Task<> TimeoutScreen::OnInitialize() {
    auto model = Model();
    if (!model) co_return;
    if (_await && model->AwaitText.IsValid()) {
        _await->UpdateKey(model->AwaitText);
        Activate(_await, true);
    }
    if (_abort && model->AbortText.IsValid()) {
        _abort->UpdateKey(model->AbortText);
        // The abort stays hidden until the limit has passed.
        Activate(_abort, false);
    }
    _closable = false;
    // Ends a session left from an earlier showing, so that its timer cannot unlock this one.
    EndSession();
    _session = std::make_shared<Engine::Tasks::CancellationTokenSource>();
    // Started before the show, so an operation that finishes early is noticed too.
    WaitCompletion(model).Forget();
}

Task<> TimeoutScreen::WaitCompletion(std::shared_ptr<TimeoutScreenModel> model) {
    // Keeps the C++ object alive across the await. The scene object may still be destroyed
    // meanwhile, hence the IsAlive check before hiding.
    auto self = SharedFromThis<TimeoutScreen>();
    // Either the end of the model or the player's abort stops the wait.
    auto linked = Engine::Tasks::CancellationTokenSource::CreateLinkedTokenSource(
        model->CancellationToken(), model->TimeoutCancellationToken());
    bool completed = false;
    try {
        co_await Engine::Tasks::WithCancellation(model->TimeoutCompletionTask(), linked->Token());
        completed = true;
    } catch (const Engine::Tasks::OperationCanceledException&) {
        // The player aborted or the model went away: the other path hides the screen.
    }
    linked->Dispose();
    // The operation is done; the screen hides itself.
    if (completed && Engine::Scene::IsAlive(self.get())) self->Hide().Forget();
}

Task<> TimeoutScreen::ShowCompletion(CancellationToken token) {
    auto self = SharedFromThis<TimeoutScreen>();
    // The limit counts from the end of the show, not from its start.
    co_await self->Window<TimeoutScreenModel>::ShowCompletion(token);
    self->WaitTimeout(token).Forget();
}

Task<> TimeoutScreen::WaitTimeout(CancellationToken token) {
    auto self = SharedFromThis<TimeoutScreen>();
    if (token.IsCancellationRequested()) {
        self->_closable = true;
        co_return;
    }
    // Read, not held: the model must not live on in a wait of a hidden screen.
    const int timeout = self->Model() ? self->Model()->Timeout() : 0;
    // A timeout of 0 or less skips the delay and unlocks the abort at once; 2 waits two seconds.
    if (timeout >= 1 && self->_session) {
        auto linked =
            Engine::Tasks::CancellationTokenSource::CreateLinkedTokenSource(token, self->_session->Token());
        bool waited = false;
        try {
            co_await Engine::Tasks::Delay(static_cast<double>(timeout), linked->Token());
            waited = true;
        } catch (const Engine::Tasks::OperationCanceledException&) {
        }
        linked->Dispose();
        // The wait was cut off by a hide or a cancelled show, so the abort stays locked.
        if (!waited) co_return;
    }
    if (!Engine::Scene::IsAlive(self.get())) co_return;
    Activate(self->_await, true);
    Activate(self->_abort, true);
    self->_closable = true;
}

bool TimeoutScreen::Abort() {
    if (!_closable) return false;
    // The result is true even without a model, so the input still reaches the base class and
    // closes the window.
    if (auto model = Model()) model->Cancel();
    return true;
}

void TimeoutScreen::OnBackButton() {
    // The abort cancels the operation first, then the base handler does the hiding.
    if (Abort()) Window<TimeoutScreenModel>::OnBackButton();
}

void TimeoutScreen::OnVeilClick() {
    if (Abort()) Window<TimeoutScreenModel>::OnVeilClick();
}

void TimeoutScreen::OnCloseClick() {
    if (Abort()) Window<TimeoutScreenModel>::OnCloseClick();
}

void TimeoutScreen::EndSession() {
    // Moving the session out first leaves the member null, so repeated calls, as on hide and then
    // on destroy, do nothing.
    if (auto session = std::move(_session)) {
        session->Cancel();
        session->Dispose();
    }
}

Task<> TimeoutScreen::HideInitiation(CancellationToken token) {
    // Stops the timer before the hide begins, so the abort cannot appear on a screen that is
    // leaving.
    EndSession();
    return Window<TimeoutScreenModel>::HideInitiation(std::move(token));
}

void TimeoutScreen::OnDestroy() {
    // Covers a screen destroyed without a hide.
    EndSession();
    _await.reset();
    _abort.reset();
    Window<TimeoutScreenModel>::OnDestroy();
}

}  // namespace Core::UI
