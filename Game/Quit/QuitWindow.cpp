/*
 * Reports the quit window's life to analytics and turns the confirmation into a quit request. Each
 * event goes through Track, which adds the model's source and drops the event when analytics or
 * the model is absent.
 */
#include "Game/Quit/QuitWindow.h"

#include "Core/Analytics/QAN.h"
#include "Engine/Runtime/MainLoop.h"

namespace Game::Quit {

void QuitWindowModel::Exit() const {
    Engine::Runtime::MainLoop::Instance().RequestQuit();
}

void QuitWindow::Inject(Engine::Container::Injector& injector) {
    Window::Inject(injector);
    _analytics = injector.TryGet<Core::Analytics::QAN>();
}

void QuitWindow::Track(const char* event) const {
    auto model = Model();
    if (!_analytics || !model) return;
    Core::Common::Properties properties;
    properties.Add("source", model->Source());
    _analytics->LogEvent(event, properties);
}

Engine::Tasks::Task<> QuitWindow::ShowCompletion(Engine::Tasks::CancellationToken token) {
    // Holds the window across the await, since Track reads its members afterwards.
    auto self = SharedFromThis<QuitWindow>();
    co_await Window::ShowCompletion(token);
    Track("popup_open");
}

Engine::Tasks::Task<> QuitWindow::HideCompletion(Engine::Tasks::CancellationToken token) {
    // Reported before the base hide runs, while the model can still supply the source.
    Track("popup_hide");
    return Window::HideCompletion(std::move(token));
}

void QuitWindow::Exit() {
    // The event goes out before the quit is requested.
    Track("popup_close_game");
    if (auto model = Model()) model->Exit();
}

void QuitWindow::Stay() {
    Hide().Forget();
}

}  // namespace Game::Quit
