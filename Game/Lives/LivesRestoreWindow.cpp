/*
 * Fills the restore window from the lives manager and carries the button press into the model.
 * ShowInitiation refreshes the views and starts the countdown before the base class shows the
 * window, and lives transactions refresh it again while a model is set. RestoreLives records the
 * result in the model and starts the hide, and HideInitiation reads that result to settle the HUD
 * counter.
 */
#include "Game/Lives/LivesRestoreWindow.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "Core/Common/Time/Time.h"
#include "Core/Events/HandlerTable.h"
#include "Core/Items/TransactionEvent.h"
#include "Core/Items/UI/ItemWidgetSettings.h"
#include "Core/Localization/LocalizationModule.h"
#include "Core/UI/Base/ButtonMode.h"
#include "Core/UI/Base/Timer.h"
#include "Core/UI/Hud/WidgetController.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Engine/Container/Injector.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Text.h"
#include "Game/Lives/LivesManager.h"

namespace Game::Lives {

void LivesRestoreWindow::Inject(Engine::Container::Injector& injector) {
    Window<LivesRestoreWindowModel>::Inject(injector);
    // A manager given earlier through SetLives stays when the injector has none.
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
    StartTimer();
    if (auto controller = _views.controller.lock()) {
        // The settings go in before the controller is enabled, since they take effect while it is.
        if (_lives)
            controller->SetSettings({std::make_shared<Core::Items::UI::ItemWidgetSettings>(
                _lives->Lives(), Core::UI::WidgetState::ForegroundFull)});
        controller->SetEnabled(true);
    }
    co_await Window<LivesRestoreWindowModel>::ShowInitiation(token);
}

Engine::Tasks::Task<> LivesRestoreWindow::HideInitiation(Engine::Tasks::CancellationToken token) {
    auto self = SharedFromThis<LivesRestoreWindow>();
    if (auto controller = _views.controller.lock()) {
        auto model = Model();
        controller->SetEnabled(model &&
                               model->Result() == Game::Interface::Lives::LivesRestoreResult::Failure);
    }
    co_await Window<LivesRestoreWindowModel>::HideInitiation(token);
}

void LivesRestoreWindow::StartTimer() {
    auto timer = _views.timer;
    if (!timer || !_lives) return;
    // Weak, so the timer's callbacks do not keep the manager alive. Once it is gone the countdown
    // reads 0 and the text is empty.
    const std::weak_ptr<LivesManager> weak = _lives;
    // Read again on every update: a refill or a restore moves the next life.
    timer->Countdown(
        [weak]() -> std::int64_t {
            auto lives = weak.lock();
            return lives ? std::max<std::int64_t>(0, lives->GetRechargeTime()) : 0;
        },
        [weak](std::int64_t seconds) {
            // No life is on its way once none is missing.
            auto lives = weak.lock();
            // The countdown value is clamped, so -1 and 0 look alike in it. The raw time is asked
            // again to tell them apart: 0 is still formatted, -1 gives an empty text.
            if (!lives || lives->GetRechargeTime() < 0) return std::string();
            return Core::Common::Time::Format(seconds, Core::Common::TimeFormat::timer_mm_ss, ":");
        });
}

void LivesRestoreWindow::Refresh() {
    auto model = Model();
    if (!model || !_lives) return;
    // With 2 lives held and 3 missing, the window reads "2" and "+3" under the refill title, and
    // the button is Positive.
    const int missing = _lives->MissingLives();
    if (_views.title) {
        const std::string key = _lives->CurrentLives() > 0 ? TitleRefill : TitleOutOfLives;
        // Written only when the key changes, so a refresh with the same wording leaves the title
        // alone.
        if (_views.title->Key() != key) _views.title->UpdateKey(key);
    }
    if (_views.currentCount) _views.currentCount->SetText(std::to_string(_lives->CurrentLives()));
    if (_views.restoreCount) _views.restoreCount->SetText("+" + std::to_string(missing));
    if (_views.restorePrice) _views.restorePrice->SetText(std::to_string(_lives->RestorePrice().Amount()));
    if (_views.button)
        _views.button->SetState(Core::UI::ButtonModeName(missing > 0 ? Core::UI::ButtonMode::Positive
                                                                     : Core::UI::ButtonMode::Negative));
    _lives->Track(LivesManager::RestoreDisplayEvent, model->Source());
}

void LivesRestoreWindow::RestoreLives() {
    auto model = Model();
    if (!model || !_lives) return;
    // The result has to be recorded before the hide starts: HideInitiation reads it, and so does
    // the restore manager once its wait ends.
    model->Restore(*_lives);
    Hide().Forget();
}

void LivesRestoreWindow::OnTransactionComplete(const Core::Items::TransactionEvent& event) {
    if (!_lives || !event.Transaction() || !Model()) return;
    const auto lives = _lives->Lives();
    for (const auto& pack : event.Transaction()->GetPacks()) {
        // One matching pack is enough. Returning here keeps it to one refresh, and one display
        // event, per transaction however many packs hold lives.
        if (pack && pack->Reference() == lives) {
            Refresh();
            return;
        }
    }
}

}  // namespace Game::Lives
