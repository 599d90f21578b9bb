#pragma once

#include <memory>
#include <string>

#include "Engine/Container/IInjectable.h"
#include "Game/Quillon/Manager/ILevelNotices.h"

namespace Core::Interface::ActionQueue {
class IActionQueue;
}
namespace Core::UI {
class NoticeController;
}

namespace Game::Quillon {

// The level's notices on screen: the countdown is queued under "NoticeRuntimeDisplay" (shown
// at once when the scene has no action queue) and ends when it has hidden; text notices go
// through the notice controller. The goals popup is the one given (none: no goals popup).
// A countdown that never shows (dropped for another notice, or nothing to show it with) ends
// at once rather than hold the level for ever.
class LevelStartNotices final : public ILevelNotices, public Engine::Container::IInjectable {
public:
    explicit LevelStartNotices(std::shared_ptr<ILevelNotices> goalsPopup = nullptr);

    void Inject(Engine::Container::Injector& injector) override;

    Engine::Tasks::Task<> ShowGoals(float levelTime, Game::Interface::Levels::Difficulty difficulty) override;
    Engine::Tasks::Task<> ShowCountdown() override;
    void ShowTextNotice(std::string localisationKey) override;

private:
    std::shared_ptr<ILevelNotices> _goalsPopup;
    std::shared_ptr<Core::Interface::ActionQueue::IActionQueue> _queue;
    std::shared_ptr<Core::UI::NoticeController> _noticeController;
};

}  // namespace Game::Quillon
