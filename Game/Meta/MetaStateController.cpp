/*
 * Collects the home state's managers and runs their initialisation one after another.
 */
#include "Game/Meta/MetaStateController.h"

#include "Engine/Container/Injector.h"
#include "Game/Interface/GameFlow/IMetaManager.h"
#include "Game/Interface/Quillon/IStateResourceLoader.h"

namespace Game::Meta {

using Game::Interface::GameFlow::IMetaManager;

void MetaStateController::Inject(Engine::Container::Injector& injector) {
    _metaManager = injector.TryGet<IMetaManager>();
    _dailyRewardManager = injector.Get<IMetaManager>(DailyReward);
    _dailyQuestMetaManager = injector.Get<IMetaManager>(DailyQuests);
    _context = injector.TryGet<MetaStateContext>();
    _loader = injector.TryGet<Game::Interface::Quillon::IMetaStateResourceLoader>();
}

Engine::Tasks::Task<> MetaStateController::Initialize() {
    // Keeps the controller alive while a step is suspended.
    auto self = shared_from_this();
    // The braced list holds its own copies of the three pointers, in running order; a null one is
    // skipped and the next still runs.
    for (const auto& step : {self->_metaManager, self->_dailyRewardManager, self->_dailyQuestMetaManager})
        if (step) co_await step->Initialize();
}

}  // namespace Game::Meta
