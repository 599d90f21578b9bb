/*
 * Shows the timeout screen through the window manager and returns its lifecycle to the caller, or
 * null when there is no window manager.
 */
#include "Game/Bank/PurchasingWindow.h"

#include "Core/UI/Windows/TimeoutScreenModel.h"
#include "Core/UI/Windows/WindowManager.h"
#include "Engine/Container/Injector.h"

namespace Game::Bank {

void PurchasingWindow::Inject(Engine::Container::Injector& injector) {
    Set(injector.TryGet<Core::UI::WindowManager>());
}

std::shared_ptr<Core::Interface::UI::ITimeoutLifecycle> PurchasingWindow::Open() {
    if (!_windows) return nullptr;
    auto model = std::make_shared<Core::UI::TimeoutScreenModel>(TimeoutSeconds);
    // Both texts are set before ShowInstant, which shows the screen from this model.
    model->AwaitText = AwaitKey;
    model->AbortText = AbortKey;
    _windows->ShowInstant(model);
    return model->Lifecycle();
}

}  // namespace Game::Bank
