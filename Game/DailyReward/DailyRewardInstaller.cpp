/*
 * Wires the daily reward into two containers. The home scene's installer registers the serialised
 * types, then binds the settings and a single manager that is resolved both as itself and as a
 * widget provider. A small adapter forwards the home state's awaited step to that same manager, so
 * the step and the widget share one state. The project installer binds the mediator, which is how
 * the notification producer reaches the manager.
 */
#include "Game/DailyReward/DailyRewardInstaller.h"

#include "Core/Interface/Notifications/INotificationProducer.h"
#include "Engine/Container/Container.h"
#include "Engine/Container/Injector.h"
#include "Game/DailyReward/DailyRewardConfig.h"
#include "Game/DailyReward/DailyRewardEvent.h"
#include "Game/DailyReward/DailyRewardManager.h"
#include "Game/DailyReward/DailyRewardNotificationProducer.h"
#include "Game/DailyReward/DailyRewardProfile.h"
#include "Game/DailyReward/DailyRewardTemplates.h"

namespace Game::DailyReward {

namespace {

// The home state's step under its own id: the manager itself stays the scene's one
// widget provider and manager.
class DailyRewardMetaStep final : public Game::Interface::GameFlow::IMetaManager,
                                  public Engine::Container::IInjectable {
public:
    void Inject(Engine::Container::Injector& injector) override {
        _manager = injector.Get<DailyRewardManager>();
    }
    Engine::Tasks::Task<> Initialize() override { return _manager->Initialize(); }

private:
    std::shared_ptr<DailyRewardManager> _manager;
};

}  // namespace

void DailyRewardInstaller::RegisterTypes() {
    DailyRewardProfile::Register();
    DailyRewardAdPriceConfig::Register();
}

void DailyRewardInstaller::InstallBindings(Engine::Container::Container& container) {
    RegisterTypes();
    // With no asset nothing is bound; the manager asks for its settings with TryGet and stays
    // inactive after Initialize when it has none.
    if (_settings) container.Bind<DailyRewardSettings>().FromInstance(_settings);
    container.Bind<DailyRewardManager, Game::Interface::GameFlow::IWidgetProvider>()
        .To<DailyRewardManager>()
        .AsSingle()
        .NonLazy();
    container.Bind<Game::Interface::GameFlow::IMetaManager>()
        .WithId(MetaStep)
        .To<DailyRewardMetaStep>()
        .AsSingle();
}

void DailyRewardProjectInstaller::InstallBindings(Engine::Container::Container& container) {
    container.Bind<DailyRewardMediator>().AsSingle().NonLazy();
    container.Bind<Core::Interface::Notifications::INotificationProducer, DailyRewardNotificationProducer>()
        .To<DailyRewardNotificationProducer>()
        .AsSingle();
}

}  // namespace Game::DailyReward
