/*
 * Shows the notices at the start of a level and lets the level go on when a service is absent.
 * Goals go to the ILevelNotices given at construction, the countdown to the action queue or else
 * the notice controller, and text notices straight to the controller. Inject has to run first, or
 * the countdown and the texts are skipped.
 */
#include "Game/Quillon/UI/Notices/LevelStartNotices.h"

#include "Core/Interface/ActionQueue/IActionQueue.h"
#include "Core/UI/Notices/NoticeActionPriorities.h"
#include "Core/UI/Notices/NoticeController.h"
#include "Core/UI/Notices/NoticeDisplayAction.h"
#include "Engine/Container/Injector.h"
#include "Engine/Tasks/OperationCanceledException.h"
#include "Game/Quillon/UI/Notices/CoreTextNoticeModel.h"
#include "Game/Quillon/UI/Notices/CountdownNoticeModel.h"

namespace Game::Quillon {

LevelStartNotices::LevelStartNotices(std::shared_ptr<ILevelNotices> goalsPopup)
    : _goalsPopup(std::move(goalsPopup)) {}

void LevelStartNotices::Inject(Engine::Container::Injector& injector) {
    _queue = injector.TryGet<Core::Interface::ActionQueue::IActionQueue>();
    _noticeController = injector.TryGet<Core::UI::NoticeController>();
}

Engine::Tasks::Task<> LevelStartNotices::ShowGoals(float levelTime,
                                                   Game::Interface::Levels::Difficulty difficulty) {
    // Without a popup the caller gets a finished task and does not wait.
    return _goalsPopup ? _goalsPopup->ShowGoals(levelTime, difficulty) : Engine::Tasks::CompletedTask();
}

Engine::Tasks::Task<> LevelStartNotices::ShowCountdown() {
    auto model = std::make_shared<CountdownNoticeModel>();
    // The queue is preferred, so that the countdown takes its turn by priority. Both ways pass on
    // the same model, whose hiding is awaited below.
    if (_queue) {
        _queue->Enqueue(Core::UI::NoticeActionPriorities::NoticeRuntimeDisplay,
                        std::make_shared<Core::UI::NoticeDisplayAction<CountdownNoticeModel>>(model));
    } else if (_noticeController) {
        _noticeController->Show(model);
    } else {
        // Nothing would show the model here, so waiting for it to hide could go on for ever.
        co_return;
    }
    try {
        co_await model->HideCompletion();
    } catch (const Engine::Tasks::OperationCanceledException&) {
        // Dropped or torn down before it hid: the level goes on without it.
    }
}

void LevelStartNotices::ShowTextNotice(std::string localisationKey) {
    if (!_noticeController) return;
    _noticeController->Show(std::make_shared<CoreTextNoticeModel>(
        Core::Interface::Localization::LocalizationText(std::move(localisationKey))));
}

}  // namespace Game::Quillon
