/*
 * Runs the welcome window: after the base opening it marks the record introduced and starts the
 * countdown, and its two click handlers show the merged rewards or start the streak. The window's
 * model carries the win streak and the flags that decide what the start click does.
 */
#include "Game/Winstreak/UI/WinstreakWelcomeWindow.h"

#include "Core/Common/Time/Time.h"
#include "Core/UI/Base/Timer.h"
#include "Core/UI/Tooltips/TooltipController.h"
#include "Engine/Container/Injector.h"
#include "Game/Winstreak/UI/WinstreakTooltip.h"
#include "Game/Winstreak/WinstreakModel.h"

namespace Game::Winstreak {

Engine::Tasks::Task<> WinstreakWelcomeWindow::ShowInitiation(Engine::Tasks::CancellationToken token) {
    auto self = SharedFromThis<WinstreakWelcomeWindow>();
    co_await Window<WinstreakWelcomeWindowModel>::ShowInitiation(token);
    // Read only after the base class has finished opening; without a win streak nothing is marked
    // and no countdown runs.
    auto model = self->Model();
    auto winstreak = model ? model->WinstreakModel : nullptr;
    if (!winstreak) co_return;
    winstreak->Record()->SetIntroduced(true);
    if (auto timer = self->_timer.lock()) {
        timer->CountdownOf(winstreak);
    }
}

void WinstreakWelcomeWindow::Inject(Engine::Container::Injector& injector) {
    Window::Inject(injector);
    _tooltips = injector.TryGet<Core::UI::TooltipController>();
}

void WinstreakWelcomeWindow::OnInfoClick() {
    auto model = Model();
    const auto* checkpoints = model && model->WinstreakModel ? model->WinstreakModel->Checkpoints() : nullptr;
    if (!_tooltips || !checkpoints) return;
    WinstreakTooltips::Show(*_tooltips, _tooltipAnchor.lock(), Core::UI::TooltipPosition::Below,
                            WinstreakTooltips::Merged(*checkpoints, _itemsOrder), _tooltip);
}

void WinstreakWelcomeWindow::OnStartClick() {
    auto model = Model();
    if (!model || model->Started) return;
    // Set before the start and the hide, so a second click while the window closes returns early
    // and cannot start the streak twice.
    model->Started = true;
    if (!model->FromQueue && model->WinstreakModel) model->WinstreakModel->Start("welcome", true);
    Hide().Forget();
}

}  // namespace Game::Winstreak
