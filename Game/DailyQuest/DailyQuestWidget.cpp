/*
 * Keeps the home button's count and countdown in step with the quest manager and opens the quest
 * window on a tap. Initialization draws both, and quest events draw them again; the numbers are
 * read from the manager each time and not stored here. Inject has to come before initialization,
 * since the updates do nothing without a manager.
 */
#include "Game/DailyQuest/DailyQuestWidget.h"

#include <algorithm>

#include "Core/Common/Time/Time.h"
#include "Core/Events/HandlerTable.h"
#include "Core/UI/Base/Timer.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Core/UI/Windows/UITutorialLocker.h"
#include "Engine/Container/Injector.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Text.h"
#include "Game/DailyQuest/DailyQuestEvent.h"
#include "Game/DailyQuest/DailyQuestMetaManager.h"

namespace Game::DailyQuest {

// A completed or collected quest changes only the count; a new set of quests also restarts the
// countdown.
void DailyQuestWidget::DeclareHandlers(Core::Events::HandlerTable<DailyQuestWidget>& t) {
    t.On(DailyQuestEvent::QUEST_COMPLETED, &DailyQuestWidget::UpdateStatus, 0)
        .On(DailyQuestEvent::QUEST_COLLECTED, &DailyQuestWidget::UpdateStatus, 0)
        .On(DailyQuestEvent::QUESTS_UPDATED, &DailyQuestWidget::OnQuestsUpdated, 0);
}

void DailyQuestWidget::Inject(Engine::Container::Injector& injector) {
    _manager = injector.Get<DailyQuestMetaManager>();
    // Optional: without a locker no tap is held back.
    _locker = injector.TryGet<Core::UI::UITutorialLocker>();
}

void DailyQuestWidget::SetViews(const Views& views) {
    _state = views.stateView;
    _completedTasks = views.completedTasks;
    _timer = views.timer;
}

bool DailyQuestWidget::IsListenerActive() const {
    // IsAlive is tested first, so a destroyed widget is not asked for its owner.
    return Engine::Scene::IsAlive(this) && Owner().ActiveInHierarchy();
}

bool DailyQuestWidget::IsListenerKilled() const {
    return !Engine::Scene::IsAlive(this);
}

std::string DailyQuestWidget::State() const {
    auto state = _state.lock();
    return state ? state->State() : std::string();
}

std::string DailyQuestWidget::Count() const {
    auto count = _completedTasks.lock();
    return count ? count->GetText() : std::string();
}

Engine::Tasks::Task<> DailyQuestWidget::OnInitialize(Engine::Tasks::CancellationToken) {
    UpdateStatus();
    UpdateTimer();
    return Engine::Tasks::CompletedTask();
}

void DailyQuestWidget::UpdateStatus() {
    if (!_manager) return;
    const int count = _manager->GetUncollectedQuestsCount();
    auto state = _state.lock();
    // With nothing to collect only the state changes; the text keeps its last number until a count
    // of 1 or more replaces it.
    if (count < 1) {
        if (state) state->SetState(DEFAULT_STATE);
        return;
    }
    if (state) state->SetState(UNCOLLECTED_STATE);
    if (auto text = _completedTasks.lock()) text->SetText(std::to_string(count));
}

void DailyQuestWidget::UpdateTimer() {
    auto timer = _timer.lock();
    if (!timer || !_manager) return;
    // The time left is read once, here, so a new quest day needs another call, which
    // OnQuestsUpdated makes. Negative seconds are shown as zero.
    timer->Countdown(_manager->GetResetEstimatedTime(), [](std::int64_t seconds) {
        return Core::Common::Time::Format(std::max<std::int64_t>(seconds, 0),
                                          Core::Common::TimeFormat::d_h_m_s_short, " ");
    });
}

void DailyQuestWidget::OnQuestsUpdated() {
    UpdateStatus();
    UpdateTimer();
}

void DailyQuestWidget::OnClick() {
    if (_locker && _locker->Check()) return;
    if (_manager) _manager->ShowWindow(false);
}

}  // namespace Game::DailyQuest
