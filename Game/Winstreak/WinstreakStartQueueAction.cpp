/*
 * Runs the introduction in sequence: welcome window, start of the event, ladder screen, each wait
 * being cancellable.
 */
#include "Game/Winstreak/WinstreakStartQueueAction.h"

#include "Engine/Tasks/WithCancellation.h"
#include "Game/Winstreak/WinstreakModel.h"
#include "Game/Winstreak/WinstreakWindowModels.h"

namespace Game::Winstreak {

Engine::Tasks::Task<> WinstreakStartQueueAction::OnExecute(Engine::Tasks::CancellationToken token) {
    auto self = shared_from_this();
    auto model = _winstreakModel;
    // Checked when the action runs, since the event may have been started while it sat in the
    // queue.
    if (!model || model->Record()->Introduced() || model->Record()->Started()) co_return;
    auto window = std::make_shared<WinstreakWelcomeWindowModel>(model->Config().WelcomeWindow(), model, true);
    // A cancelled wait leaves the window open: it closes as any window does.
    co_await Engine::Tasks::WithCancellation(model->ShowWindow(window), token);
    // Closing the window without its start button leaves the event unstarted.
    if (!window->Started) co_return;
    model->Start("auto", false);
    co_await Engine::Tasks::WithCancellation(model->ShowMainWindow("auto"), token);
}

}  // namespace Game::Winstreak
