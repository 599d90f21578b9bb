#include "Game/Quillon/UI/WinLose/WinLoseScreens.h"

#include <fmt/format.h>

#include <utility>

#include "Core/UI/Base/UILifecycleWaits.h"
#include "Core/UI/Windows/AlertWindowModel.h"
#include "Core/UI/Windows/WindowManager.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Engine/Tasks/OperationCanceledException.h"
#include "Game/Quillon/UI/WinLose/LoseScreenModel.h"
#include "Game/Quillon/UI/WinLose/WinScreenModel.h"

namespace Game::Quillon {

namespace {

// Ends when the window has hidden, or at once when it cannot show; never fails. True when the
// window showed, also when its level tore it down after that (an answer as a close).
Engine::Tasks::Task<bool> ShowAndWait(std::shared_ptr<Core::UI::WindowManager> windows,
                                      std::shared_ptr<Core::Interface::UI::IUILifecycle> lifecycle) {
    if (!windows) co_return false;
    try {
        co_return co_await Core::UI::WaitHidden(std::move(lifecycle));
    } catch (const Engine::Tasks::OperationCanceledException&) {
        co_return true;
    }
}

template <class T>
std::shared_ptr<Core::Interface::UI::IUILifecycle> Show(
    const std::shared_ptr<Core::UI::WindowManager>& windows, const std::shared_ptr<T>& model) {
    return windows ? windows->Show(model) : nullptr;
}

}  // namespace

void WinLoseScreens::Inject(Engine::Container::Injector& injector) {
    _windows = injector.TryGet<Core::UI::WindowManager>();
}

Engine::Tasks::Task<> WinLoseScreens::ShowWin(std::shared_ptr<WinScreenModel> model) {
    auto windows = _windows;
    auto lifecycle = Show(windows, model);
    auto shown = ShowAndWait(windows, lifecycle);
    if (!co_await shown) Engine::Log::Warning("[WinLose] The win screen did not show: the player goes home");
    model->ResultSource.TrySetResult(false);
}

Engine::Tasks::Task<std::optional<LoseWindowResult>> WinLoseScreens::ShowLose(
    std::shared_ptr<LoseScreenModel> model) {
    auto windows = _windows;
    auto lifecycle = Show(windows, model);
    auto shown = ShowAndWait(windows, lifecycle);
    if (!co_await shown) co_return std::nullopt;
    model->Result.TrySetResult(LoseWindowResult::Restart);
    auto result = model->Result.Task();
    co_return co_await result;
}

Engine::Tasks::Task<Core::UI::AlertResult> WinLoseScreens::ShowAlert(
    std::shared_ptr<Core::UI::AlertWindowModel> model) {
    auto windows = _windows;
    auto lifecycle = Show(windows, model);
    auto shown = ShowAndWait(windows, lifecycle);
    if (co_await shown) co_return model->Result;
    // Asked again, the player would meet the same refusal: the alert is taken as declined.
    Engine::Log::Warning(
        fmt::format("[WinLose] The alert \"{}\" did not show: it is declined", model->Title().Key()));
    co_return model->DeclineResult;
}

}  // namespace Game::Quillon
