/*
 * Numbers windows as they open and uses the numbers to tell a view whether a later window lies
 * over it. Window events change the list and then push the views to reapply; their Apply comes
 * back through IsCovered, so the list has to be up to date before the push. Windows and views are
 * held weakly, and dead entries are swept out during later calls.
 */
#include "Game/Advisor/TutorialCover.h"

#include <algorithm>
#include <utility>

#include "Core/UI/Windows/WindowEvent.h"
#include "Core/UI/Windows/WindowModel.h"
#include "Engine/Scene/GameObject.h"
#include "Game/Advisor/TutorialCoverFade.h"

namespace Game::Advisor {

void TutorialCover::DeclareHandlers(Core::Events::HandlerTable<TutorialCover>& t) {
    t.On(Core::UI::WindowEvent::SHOW_PREPARATION, &TutorialCover::OnWindowOpening, 0, "Model")
        .On(Core::UI::WindowEvent::HIDE_COMPLETION, &TutorialCover::OnWindowClosed, 0, "Model");
}

void TutorialCover::AddCover(std::function<bool()> covers) {
    if (covers) _covers.push_back(std::move(covers));
}

bool TutorialCover::IsCovered(std::uint64_t since) {
    // A window whose observation ended early (its model destroyed) announces no hide.
    std::erase_if(_windows, [](const Window& window) {
        auto model = window.model.lock();
        return !model || model->CancellationToken().IsCancellationRequested() ||
               model->HideCompletionSource->IsCompleted();
    });
    // Strictly greater: a view that took 2 from Now ignores windows 1 and 2 and is covered by
    // window 3.
    if (std::any_of(_windows.begin(), _windows.end(),
                    [since](const Window& window) { return window.opened > since; }))
        return true;
    return std::any_of(_covers.begin(), _covers.end(), [](const auto& covers) { return covers(); });
}

void TutorialCover::AddView(const std::shared_ptr<TutorialCoverFade>& view) {
    std::erase_if(_views, [](const auto& weak) { return weak.expired(); });
    if (view) _views.push_back(view);
}

void TutorialCover::ApplyToViews() {
    // A copy: applying a view runs no code of others, but stay safe against re-entry.
    const auto views = _views;
    for (const auto& weak : views)
        if (auto view = weak.lock(); view && Engine::Scene::IsAlive(view)) view->Apply();
}

void TutorialCover::OnWindowOpening(const std::shared_ptr<Core::UI::WindowModel>& model) {
    if (!model) return;
    // Incremented first, so the first window gets 1 and covers a view that began at 0.
    _windows.push_back({model, ++_opened});
    ApplyToViews();
}

void TutorialCover::OnWindowClosed(const std::shared_ptr<Core::UI::WindowModel>& model) {
    // Sweeps out expired entries too, and every entry of this model if it was announced more than
    // once.
    std::erase_if(_windows, [&](const Window& window) {
        auto held = window.model.lock();
        return !held || held == model;
    });
    ApplyToViews();
}

}  // namespace Game::Advisor
