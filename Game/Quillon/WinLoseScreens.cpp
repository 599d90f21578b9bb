#include "Game/Quillon/WinLoseScreens.h"

#include "Core/UI/AlertWindowModel.h"
#include "Core/UI/WindowManager.h"
#include "Engine/Container/Injector.h"
#include "Engine/Tasks/OperationCanceledException.h"
#include "Game/Quillon/LoseScreenModel.h"
#include "Game/Quillon/WinScreenModel.h"

namespace Game::Quillon {

namespace {

// Ends when the window has hidden, or at once when it cannot show; never fails.
// NOLINTNEXTLINE(performance-unnecessary-value-param): a coroutine keeps its arguments
Engine::Tasks::Task<> ShowAndWait(std::shared_ptr<Core::UI::WindowManager> windows,
                                  std::shared_ptr<Core::Interface::UI::IUILifecycle> lifecycle) {
    if (!windows || !lifecycle) co_return;
    try {
        co_await lifecycle->HideCompletion();
    } catch (const Engine::Tasks::OperationCanceledException&) {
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

// NOLINTNEXTLINE(performance-unnecessary-value-param): a coroutine keeps its arguments
Engine::Tasks::Task<> WinLoseScreens::ShowWin(std::shared_ptr<WinScreenModel> model) {
    auto windows = _windows;
    auto lifecycle = Show(windows, model);
    auto shown = ShowAndWait(windows, lifecycle);
    co_await shown;
    model->ResultSource.TrySetResult(false);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a coroutine keeps its arguments
Engine::Tasks::Task<LoseWindowResult> WinLoseScreens::ShowLose(std::shared_ptr<LoseScreenModel> model) {
    auto windows = _windows;
    auto lifecycle = Show(windows, model);
    auto shown = ShowAndWait(windows, lifecycle);
    co_await shown;
    model->Result.TrySetResult(LoseWindowResult::Restart);
    auto result = model->Result.Task();
    co_return co_await result;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a coroutine keeps its arguments
Engine::Tasks::Task<Core::UI::AlertResult> WinLoseScreens::ShowAlert(
    std::shared_ptr<Core::UI::AlertWindowModel> model) {
    auto windows = _windows;
    auto lifecycle = Show(windows, model);
    auto shown = ShowAndWait(windows, lifecycle);
    co_await shown;
    // With no window system at all the alert is declined, as a player who closes it would not
    // be asked again in an endless loop.
    co_return windows ? model->Result : model->DeclineResult;
}

}  // namespace Game::Quillon
