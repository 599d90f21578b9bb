#include "Game/Winstreak/UI/WinstreakWelcomeWindow.h"

#include "Core/Common/Time/Time.h"
#include "Core/UI/Base/Timer.h"
#include "Game/Winstreak/WinstreakModel.h"

namespace Game::Winstreak {

Engine::Tasks::Task<> WinstreakWelcomeWindow::ShowInitiation(Engine::Tasks::CancellationToken token) {
    auto self = SharedFromThis<WinstreakWelcomeWindow>();
    co_await Window<WinstreakWelcomeWindowModel>::ShowInitiation(token);
    auto model = self->Model();
    auto winstreak = model ? model->WinstreakModel : nullptr;
    if (!winstreak) co_return;
    winstreak->Record()->SetIntroduced(true);
    if (auto timer = self->_timer.lock()) {
        const std::weak_ptr<WinstreakModel> weak = winstreak;
        timer->Countdown(
            [weak]() -> std::int64_t {
                auto held = weak.lock();
                return held ? held->Countdown() : 0;
            },
            [](std::int64_t seconds) {
                return Core::Common::Time::Format(seconds, Core::Common::TimeFormat::d_h_m_s_short, " ");
            });
    }
}

void WinstreakWelcomeWindow::OnStartClick() {
    auto model = Model();
    if (!model || model->Started) return;
    model->Started = true;
    if (!model->FromQueue && model->WinstreakModel) model->WinstreakModel->Start("welcome", true);
    Hide().Forget();
}

}  // namespace Game::Winstreak
