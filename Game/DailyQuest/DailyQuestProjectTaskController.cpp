/*
 * Translates events of the game into results for the quest task manager. The handler table routes
 * an event to its handler, which filters it, fills in a result with the matching kind and
 * dispatches it at once. One event can yield no result, one or several. The controller keeps no
 * progress of its own, and its handlers return early when a service they need is missing.
 */
#include "Game/DailyQuest/DailyQuestProjectTaskController.h"

#include <typeinfo>

#include "Core/Analytics/SessionManager.h"
#include "Core/Events/HandlerTable.h"
#include "Core/Interface/Advert/AdvertEvent.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/TransactionEvent.h"
#include "Engine/Container/Injector.h"
#include "Game/DailyQuest/DailyQuestEvent.h"
#include "Game/DailyQuest/DailyQuestProfile.h"
#include "Game/DailyQuest/DailyQuestTaskManager.h"
#include "Game/Interface/Progression/ProgressionEvent.h"

namespace Game::DailyQuest {

void DailyQuestProjectTaskController::DeclareHandlers(
    Core::Events::HandlerTable<DailyQuestProjectTaskController>& t) {
    t.On(DailyQuestEvent::WINDOW_OPENED, &DailyQuestProjectTaskController::OnWindowOpened, 0)
        .On(Core::Interface::Advert::AdvertEvent::SUCCESS, &DailyQuestProjectTaskController::OnAdvert, 0)
        .On(Core::Items::TransactionEvent::COMPLETE, &DailyQuestProjectTaskController::OnTransaction, 0)
        .On(Game::Interface::Progression::ProgressionEvent::PUBLISH,
            &DailyQuestProjectTaskController::OnProgression, 0);
}

void DailyQuestProjectTaskController::Inject(Engine::Container::Injector& injector) {
    Set({injector.TryGet<DailyQuestTaskManager>(), injector.TryGet<Core::Analytics::SessionManager>(),
         injector.TryGet<Core::Interface::Profile::IProfileManager>()});
}

void DailyQuestProjectTaskController::OnWindowOpened() {
    if (!_services.tasks || !_services.sessions || !_services.profiles) return;
    DailyQuestResult result{.Kind = QuestTaskKind::GameUptime};
    // Reports the uptime counted from the set's start timestamp, not the time since the last
    // opening, so reopening the window sends a total rather than an increment.
    result.Value =
        _services.sessions->GetUptime(_services.profiles->Get<DailyQuestProfile>()->StartTasksTimestamp());
    _services.tasks->DispatchResult(result);
}

void DailyQuestProjectTaskController::OnAdvert(const Core::Interface::Advert::AdvertEvent& event) {
    if (!_services.tasks || event.AdvertType() != Core::Interface::Advert::AdvertType::Rewarded) return;
    _services.tasks->DispatchResult({.Kind = QuestTaskKind::WatchAd});
}

void DailyQuestProjectTaskController::OnTransaction(const Core::Items::TransactionEvent& event) {
    if (!_services.tasks || !event.Transaction()) return;
    for (const auto& pack : event.Transaction()->GetPacks()) {
        // Unlimited, permanent and other kinds are not counted amounts.
        if (!pack) continue;
        const auto& object = *pack;
        // Compares the exact dynamic type, so even a class derived from ConsumablePack is skipped.
        // The match is also what makes the static_cast below valid.
        if (typeid(object) != typeid(Core::Items::ConsumablePack)) continue;
        const auto amount = static_cast<const Core::Items::ConsumablePack&>(object).Amount();
        if (amount == 0) continue;
        // The sign picks the kind and stays in the amount: -5 is sent as SpendItem with Amount -5.
        // Packs are not netted, so +10 and -4 of one item give two results.
        DailyQuestResult result{.Kind = amount > 0 ? QuestTaskKind::EarnItem : QuestTaskKind::SpendItem};
        result.Item = pack->Reference();
        result.Amount = amount;
        _services.tasks->DispatchResult(result);
    }
}

void DailyQuestProjectTaskController::OnProgression(
    const Game::Interface::Progression::ProgressionEvent& event) {
    if (!_services.tasks) return;
    // A positive streak is what marks a win. A streak of 3 sends LevelCompleted and then
    // LevelWinStreak with IsWin true; a streak of 0 sends just LevelWinStreak with IsWin false, so
    // losses are reported too.
    const bool win = event.WinStreak() > 0;
    if (win) _services.tasks->DispatchResult({.Kind = QuestTaskKind::LevelCompleted});
    DailyQuestResult streak{.Kind = QuestTaskKind::LevelWinStreak};
    streak.IsWin = win;
    _services.tasks->DispatchResult(streak);
}

}  // namespace Game::DailyQuest
