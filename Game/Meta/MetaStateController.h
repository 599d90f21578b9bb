#pragma once

#include <memory>

#include "Core/Interface/GameState/IGameStateController.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Tasks/Task.h"
#include "Game/Interface/Quillon/MetaStateContext.h"

namespace Game::Interface::GameFlow {
class IMetaManager;
}
namespace Game::Interface::Quillon {
class IMetaStateResourceLoader;
}

namespace Game::Meta {

using MetaStateContext = Game::Interface::Quillon::MetaStateContext;

// The home state's controller: initialises the journey map, then the daily reward, then the
// daily quests, each once the previous one has completed; a failure stops the rest. The steps
// are the IMetaManager bindings, the daily features' under the ids DailyReward and
// DailyQuests.
class MetaStateController final : public Core::Interface::GameState::IGameStateController,
                                  public Engine::Container::IInjectable,
                                  public std::enable_shared_from_this<MetaStateController> {
public:
    static constexpr const char* DailyReward = "DailyRewardManager";
    static constexpr const char* DailyQuests = "DailyQuestMetaManager";

    void Inject(Engine::Container::Injector& injector) override;

    Engine::Tasks::Task<> Initialize() override;
    void Dispose() override {}

    const std::shared_ptr<MetaStateContext>& Context() const { return _context; }

private:
    std::shared_ptr<Game::Interface::GameFlow::IMetaManager> _metaManager;
    std::shared_ptr<Game::Interface::GameFlow::IMetaManager> _dailyRewardManager;
    std::shared_ptr<Game::Interface::GameFlow::IMetaManager> _dailyQuestMetaManager;
    std::shared_ptr<MetaStateContext> _context;
    std::shared_ptr<Game::Interface::Quillon::IMetaStateResourceLoader> _loader;
};

}  // namespace Game::Meta
