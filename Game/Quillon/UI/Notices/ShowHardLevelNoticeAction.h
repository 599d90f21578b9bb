#pragma once

#include <memory>

#include "Core/Interface/ActionQueue/QueueAction.h"

namespace Core::UI {
class NoticeController;
}

namespace Game::Quillon {

class QuillonGameContext;

// Shows the hard-level notice and keeps every hand slot restricted until it has hidden.
// Nothing in the level flow queues it yet.
class ShowHardLevelNoticeAction final : public Core::Interface::ActionQueue::QueueAction {
public:
    void Inject(Engine::Container::Injector& injector) override;

protected:
    Engine::Tasks::Task<> OnExecute(Engine::Tasks::CancellationToken token) override;

private:
    std::shared_ptr<QuillonGameContext> _context;
    std::shared_ptr<Core::UI::NoticeController> _noticeController;
};

}  // namespace Game::Quillon
