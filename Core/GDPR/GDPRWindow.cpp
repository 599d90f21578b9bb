#include "Core/GDPR/GDPRWindow.h"

namespace Core::GDPR {

void GDPRWindow::Answer(bool accepted) {
    if (auto model = Model()) model->Completion()->TrySetResult(accepted);
    Hide().Forget();
}

void GDPRWindow::Accept() {
    Answer(true);
}

void GDPRWindow::ShowPrivacy() {
    if (auto model = Model()) model->ShowPrivacy();
}

void GDPRWindow::OnBackButton() {
    Answer(false);
}

void GDPRWindow::OnVeilClick() {
    Answer(false);
}

void GDPRWindow::OnCloseClick() {
    Answer(false);
}

Engine::Tasks::Task<> GDPRWindow::HideCompletion(Engine::Tasks::CancellationToken token) {
    // Whoever waits for the answer never waits on a window that is gone.
    if (auto model = Model()) model->Completion()->TrySetResult(false);
    return Window::HideCompletion(std::move(token));
}

}  // namespace Core::GDPR
