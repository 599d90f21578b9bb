/*
 * Decides when the player gets an encouraging message and which one. Events raise the counters,
 * each raise runs the check against the config, and a passed check picks a key and hands a model
 * to the notice controller. One message is allowed until the counters are reset.
 */
#include "Game/Quillon/UI/Notices/EncouragingMessageManager.h"

#include <algorithm>

#include "Engine/Container/Injector.h"
#include "Engine/Random/Random.h"
#include "Game/Quillon/Goals/GoalProgressEvent.h"
#include "Game/Quillon/UI/Notices/EncouragingMessageModel.h"
#include "Game/Quillon/UI/Notices/EncouragingMessagesConfig.h"
#include "Game/Quillon/UI/Notices/EncouragingNoticeController.h"

namespace Game::Quillon {

void EncouragingMessageManager::DeclareHandlers(Core::Events::HandlerTable<EncouragingMessageManager>& t) {
    t.On(GoalProgressEvent::PROGRESS_CHANGED, &EncouragingMessageManager::OnGoalCompleted);
}

void EncouragingMessageManager::Inject(Engine::Container::Injector& injector) {
    _noticeController = injector.TryGet<EncouragingNoticeController>();
    _config = injector.TryGet<EncouragingMessagesConfig>();
}

void EncouragingMessageManager::OnGoalCompleted() {
    ++_counterGoals;
    CheckNotice();
}

void EncouragingMessageManager::OnGoodsCollected() {
    ++_counterGoods;
    CheckNotice();
}

// Starts a new round, but keeps the message history so that the next round does not repeat a
// recent one.
void EncouragingMessageManager::OnRackPlaced() {
    _counterGoods = 0;
    _counterGoals = 0;
    _noticeShown = false;
}

void EncouragingMessageManager::CheckNotice() {
    if (_noticeShown || !_config) return;
    // Either count is enough. With triggers of 3 goods and 5 goals, the third goods or the fifth
    // goal shows the message; a trigger of 0 is met at the first check.
    if (_counterGoods < _config->TriggerGoods && _counterGoals < _config->TriggerGoals) return;
    ShowNotice();
    _noticeShown = true;
}

void EncouragingMessageManager::ShowNotice() {
    if (!_config) return;
    std::vector<std::string> candidates;
    // Keys listed twice are taken once, so a duplicate does not raise a message's odds.
    for (const auto& key : _config->Messages) {
        if (std::find(candidates.begin(), candidates.end(), key) != candidates.end()) continue;
        if (std::find(_lastMessages.begin(), _lastMessages.end(), key) != _lastMessages.end()) continue;
        candidates.push_back(key);
    }
    // No candidate gives no key: the message shows an empty text.
    std::string pick;
    // The index relies on Range leaving out its upper bound: three candidates give 0 to 2.
    if (!candidates.empty())
        pick = candidates[static_cast<std::size_t>(
            Engine::Random::Range(0, static_cast<int>(candidates.size())))];
    // The pick is noted even without a controller to show it. A history of A, B with pick C
    // becomes B, C, which frees A again.
    _lastMessages.push_back(pick);
    if (_lastMessages.size() > 2) _lastMessages.erase(_lastMessages.begin());
    if (!_noticeController) return;
    _noticeController->Show(std::make_shared<EncouragingMessageModel>(
        pick, std::vector<Core::Interface::Localization::LocalizationParameter>{},
        _config->NoticeTemplate.AssetGUID()));
}

}  // namespace Game::Quillon
