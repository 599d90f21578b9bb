#pragma once

#include <memory>

#include "Core/Interface/ActionQueue/QueueAction.h"

namespace Core::Interface::Profile {
class IProfileManager;
}
namespace Game::Interface::Progression {
class IProgressionManager;
}

namespace Game::JourneyMeta {

namespace View {
class ViewManager;
}

// The queued walk of the map token to the new level's cell. Made bare; the queue injects it
// from the home scene's container before it runs.
class LevelProgressQueueAction final : public Core::Interface::ActionQueue::QueueAction {
public:
    void Inject(Engine::Container::Injector& injector) override;

protected:
    // With a board built with a previous cell: stores the global level at once, then walks.
    // Otherwise ends at once and the stored level stays.
    Engine::Tasks::Task<> OnExecute(Engine::Tasks::CancellationToken token) override;

private:
    std::shared_ptr<View::ViewManager> _viewManager;
    std::shared_ptr<Game::Interface::Progression::IProgressionManager> _progressionManager;
    std::shared_ptr<Core::Interface::Profile::IProfileManager> _profileManager;
};

}  // namespace Game::JourneyMeta
