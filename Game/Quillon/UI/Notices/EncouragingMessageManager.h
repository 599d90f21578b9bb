#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Engine/Container/IInjectable.h"

namespace Game::Quillon {

class EncouragingMessagesConfig;
class EncouragingNoticeController;

// Counts the level's goal progress ("GoalProgressEvent.PROGRESS_CHANGED": each growth of a
// countable goal) and, once it reaches the configured count, shows one encouraging message,
// never one of the last two picked. The level does not bind it: binding it switches the
// messages on.
class EncouragingMessageManager final : public Core::Events::HandlesEvents<EncouragingMessageManager>,
                                        public Engine::Container::IInjectable {
public:
    static void DeclareHandlers(Core::Events::HandlerTable<EncouragingMessageManager>& t);
    void Inject(Engine::Container::Injector& injector) override;

    void OnGoalCompleted();
    // Reached by no event or caller yet.
    void OnGoodsCollected();
    void OnRackPlaced();

    bool NoticeShown() const { return _noticeShown; }
    const std::vector<std::string>& LastMessages() const { return _lastMessages; }

    void CheckNotice();
    void ShowNotice();

private:
    std::shared_ptr<EncouragingNoticeController> _noticeController;
    std::shared_ptr<EncouragingMessagesConfig> _config;
    int _counterGoods = 0;
    int _counterGoals = 0;
    bool _noticeShown = false;
    std::vector<std::string> _lastMessages;
};

}  // namespace Game::Quillon
