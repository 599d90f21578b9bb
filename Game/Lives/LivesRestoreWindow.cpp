#include "Game/Lives/LivesRestoreWindow.h"

#include <string>

#include "Core/Common/Time/Time.h"
#include "Core/Events/HandlerTable.h"
#include "Core/Items/TransactionEvent.h"
#include "Core/UI/TemplateShapes.h"
#include "Engine/Container/Injector.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Lives/LivesManager.h"

namespace Game::Lives {

void LivesRestoreWindow::Inject(Engine::Container::Injector& injector) {
    Window<LivesRestoreWindowModel>::Inject(injector);
    if (auto lives = injector.TryGet<LivesManager>()) _lives = std::move(lives);
}

void LivesRestoreWindow::DeclareHandlers(Core::Events::HandlerTable<LivesRestoreWindow>& t) {
    t.On(Core::Items::TransactionEvent::COMPLETE, &LivesRestoreWindow::OnTransactionComplete, 2147483647);
}

bool LivesRestoreWindow::IsListenerKilled() const {
    return !Engine::Scene::IsAlive(GetGameObject());
}

Engine::Tasks::Task<> LivesRestoreWindow::ShowInitiation(Engine::Tasks::CancellationToken token) {
    auto self = SharedFromThis<LivesRestoreWindow>();
    Refresh();
    co_await Window<LivesRestoreWindowModel>::ShowInitiation(token);
}

void LivesRestoreWindow::Refresh() {
    auto model = Model();
    if (!model || !_lives) return;
    const int missing = _lives->MissingLives();
    if (_views.currentCount) _views.currentCount->SetText(std::to_string(_lives->CurrentLives()));
    if (_views.restoreCount) _views.restoreCount->SetText("+" + std::to_string(missing));
    if (_views.restorePrice) _views.restorePrice->SetText(std::to_string(_lives->RestorePrice().Amount()));
    if (_views.timer) {
        const auto next = _lives->GetRechargeTime();
        _views.timer->SetText(
            next < 0 ? std::string()
                     : Core::Common::Time::Format(next, Core::Common::TimeFormat::timer_mm_ss, ":"));
    }
    if (_views.buttonFace)
        _views.buttonFace->SetColor(Core::UI::TemplateShapes::Hex(missing > 0 ? "#3DC25B" : "#B8BCCF"));
    _lives->Track(LivesManager::RestoreDisplayEvent, model->Source());
}

void LivesRestoreWindow::RestoreLives() {
    auto model = Model();
    if (!model || !_lives) return;
    model->Restore(*_lives);
    Hide().Forget();
}

void LivesRestoreWindow::OnTransactionComplete(const Core::Items::TransactionEvent& event) {
    if (!_lives || !event.Transaction() || !Model()) return;
    const auto lives = _lives->Lives();
    for (const auto& pack : event.Transaction()->GetPacks()) {
        if (pack && pack->Reference() == lives) {
            Refresh();
            return;
        }
    }
}

}  // namespace Game::Lives
