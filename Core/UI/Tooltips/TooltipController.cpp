/*
 * Tracks one current tooltip in _model and decides when it closes. Showing a model hides the
 * current one and takes its place; once the show completes, a detached WaitClose races input, a
 * timeout and an outside completion source, and hides the model when the first of them ends. A
 * tooltip can be hidden or replaced in the meantime, so the later callbacks and waits compare
 * their model with _model and leave a newer one alone.
 */
#include "Core/UI/Tooltips/TooltipController.h"

#include <array>

#include "Core/UI/Tooltips/Tooltip.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Tasks/Awaitables.h"
#include "Engine/Tasks/CancellationTokenSource.h"
#include "Engine/Tasks/OperationCanceledException.h"
#include "Engine/Tasks/WhenAny.h"
#include "Engine/UI/Canvas.h"

namespace Core::UI {

using Engine::Tasks::CancellationToken;
using Engine::Tasks::Task;

namespace {

// Whether a screen point falls inside a rectangle drawn on a screen-space canvas.
bool Contains(const Engine::Scene::RectTransform& rect, Engine::Scene::Vec2 screen) {
    Engine::Scene::Vec2 point = screen;
    if (auto canvas = rect.GetComponentInParent<Engine::UI::Canvas>(true))
        point = canvas->ScreenToCanvasWorld(screen);
    const auto corners = rect.WorldCorners();
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const auto& corner : corners) {
        minX = std::min(minX, corner.x);
        maxX = std::max(maxX, corner.x);
        minY = std::min(minY, corner.y);
        maxY = std::max(maxY, corner.y);
    }
    return point.x >= minX && point.x <= maxX && point.y >= minY && point.y <= maxY;
}

}  // namespace

void TooltipController::DeclareHandlers(Core::Events::HandlerTable<TooltipController>& t) {
    // Both stages run the same check, so a tooltip opened while the window is still appearing is
    // closed as well.
    t.On(WindowShowInitiation, &TooltipController::OnWindowShow)
        .On(WindowShowCompletion, &TooltipController::OnWindowShow);
}

void TooltipController::Hide() {
    if (auto model = _model) Hide(model);
}

void TooltipController::OnWindowShow() {
    if (_model && _model->Parameters().RemoveOnWindow) Hide();
}

void TooltipController::Clear() {
    UIController<TooltipModel>::Clear();
    _model = nullptr;
}

Task<> TooltipController::ShowInternal(ModelPtr model, ViewType viewType) {
    auto self = Self();
    // Asking for content that is already current works as a toggle: the current tooltip hides, and
    // the new model, which never reaches the base class, is destroyed here.
    if (self->_model && self->_model->ContentEquals(*model)) {
        self->Hide();
        model->Destroy();
        co_return;
    }
    co_await self->UIController<TooltipModel>::ShowInternal(std::move(model), viewType);
}

void TooltipController::ObserveInitiation(const ModelPtr& model, const ViewPtr&) {
    if (auto current = _model) Hide(current);
    _model = model;
}

void TooltipController::ObserveCompletion(const ModelPtr& model, const ViewPtr&) {
    if (_model == model) _model = nullptr;
}

void TooltipController::HideInitiation(const ModelPtr& model, const ViewPtr&) {
    if (_model == model) _model = nullptr;
}

void TooltipController::ShowCompletion(const ModelPtr& model, const ViewPtr& view) {
    if (_model != model) return;
    WaitClose(model, std::dynamic_pointer_cast<Tooltip>(view)).Forget();
}

Task<> TooltipController::WaitClose(ModelPtr model, std::shared_ptr<Tooltip> tooltip) {
    auto self = Self();
    // Ends the two waits that lost, and all three when the model goes.
    auto stop = Engine::Tasks::CancellationTokenSource::CreateLinkedTokenSource(model->CancellationToken(),
                                                                                CancellationToken{});
    const auto token = stop->Token();
    const auto& parameters = model->Parameters();
    const double timeout = parameters.Timeout ? *parameters.Timeout : TooltipParameters::DEFAULT_TIMEOUT;
    auto input = self->WaitInput(model, tooltip, token);
    // The lambda must capture nothing: its closure is a temporary that is gone while the coroutine
    // still waits, whereas the parameters are copied into the coroutine's frame.
    auto delay = [](double seconds, CancellationToken cancel) -> Task<> {
        co_await Engine::Tasks::Delay(seconds, cancel);
    }(timeout, token);
    auto source = parameters.TimeoutCompletionSource->Task();
    try {
        co_await Engine::Tasks::WhenAny(input, delay, source);
    } catch (const Engine::Tasks::OperationCanceledException&) {
    }
    stop->Cancel();
    stop->Dispose();
    // The model may have been hidden or replaced during the wait; _model then differs and there is
    // nothing left to close.
    if (self->_model == model) self->Hide(model);
}

Task<> TooltipController::WaitInput(ModelPtr model, std::shared_ptr<Tooltip> tooltip,
                                    CancellationToken token) {
    auto self = Self();
    // Input is not read for two frames, so a press reported as the wait begins cannot close the
    // tooltip at once.
    co_await Engine::Tasks::NextFrame(token);
    co_await Engine::Tasks::NextFrame(token);
    auto& input = Engine::Input::Input::Instance();
    while (true) {
        if (self->_model != model) co_return;
        if (input.AnyKeyDown() && model->Parameters().RemoveOnInput) {
            const auto pointer = input.PrimaryPointerPosition();
            const Engine::Scene::Vec2 screen{pointer.x, pointer.y};
            auto target = std::dynamic_pointer_cast<Engine::Scene::RectTransform>(model->Parameters().Target);
            const bool onTarget = Engine::Scene::IsAlive(target) && Contains(*target, screen);
            // A press on the target is ignored, and one on the bubble runs the click callback and
            // keeps waiting. A press elsewhere returns, which completes WhenAny and closes the
            // tooltip; without a live bubble, so does any press off the target.
            if (!onTarget) {
                auto root = Engine::Scene::IsAlive(tooltip) ? tooltip->Root() : nullptr;
                if (!root || !Contains(*root, screen)) co_return;
                tooltip->OnClick();
            }
        }
        co_await Engine::Tasks::NextFrame(token);
    }
}

}  // namespace Core::UI
