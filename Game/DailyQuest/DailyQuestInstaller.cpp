/*
 * Wires the daily quests into two containers: the project bindings serve the whole application,
 * the scene bindings serve the home scene. The scene's manager is bound once behind its widget
 * interface, and a thin step class forwards the initialization to that same instance. Bindings
 * marked NonLazy are built without waiting for a first request; the others are built when
 * something asks for them.
 */
#include "Game/DailyQuest/DailyQuestInstaller.h"

#include "Core/Admin/ICheatProvider.h"
#include "Core/Analytics/QAN.h"
#include "Core/Interface/Items/IItemProvider.h"
#include "Core/Interface/Notifications/INotificationProducer.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Engine/Container/Container.h"
#include "Engine/Container/Injector.h"
#include "Game/DailyQuest/DailyQuestCheatProvider.h"
#include "Game/DailyQuest/DailyQuestConfig.h"
#include "Game/DailyQuest/DailyQuestMediator.h"
#include "Game/DailyQuest/DailyQuestMetaManager.h"
#include "Game/DailyQuest/DailyQuestNotificationProducer.h"
#include "Game/DailyQuest/DailyQuestPointProvider.h"
#include "Game/DailyQuest/DailyQuestProfile.h"
#include "Game/DailyQuest/DailyQuestProjectTaskController.h"
#include "Game/DailyQuest/DailyQuestTaskManager.h"
#include "Game/DailyQuest/DailyQuestTracker.h"

namespace Game::DailyQuest {

namespace {

// The home state's step under its own id: the manager itself stays the scene's widget
// provider and is no journey step.
class DailyQuestMetaStep final : public Game::Interface::GameFlow::IMetaManager,
                                 public Engine::Container::IInjectable {
public:
    // Resolves the single manager bound by the scene installer below, so that Initialize prepares
    // the very object the scene uses. It has to run before Initialize, which goes through this
    // pointer.
    void Inject(Engine::Container::Injector& injector) override {
        _manager = injector.Get<DailyQuestMetaManager>();
    }
    Engine::Tasks::Task<> Initialize() override { return _manager->Initialize(); }

private:
    std::shared_ptr<DailyQuestMetaManager> _manager;
};

}  // namespace

DailyQuestProjectInstaller::DailyQuestProjectInstaller(std::shared_ptr<DailyQuestSettings> settings)
    : _settings(std::move(settings)) {}

void DailyQuestProjectInstaller::RegisterTypes() {
    DailyQuestProfile::Register();
}

void DailyQuestProjectInstaller::InstallBindings(Engine::Container::Container& container) {
    RegisterTypes();
    // A refused asset leaves the settings unbound: the feature then declares nothing and rolls nothing.
    if (auto settings = _settings ? _settings : DailyQuestSettings::FromAsset())
        container.Bind<DailyQuestSettings>().IfNotBound().FromInstance(settings);
    container.Bind<DailyQuestMediator>().AsSingle();
    // One instance answers to both types, so whoever gathers the item providers and whoever asks
    // for the class itself share the same object.
    container.Bind<DailyQuestPointProvider, Core::Interface::Items::IItemProvider>()
        .To<DailyQuestPointProvider>()
        .AsSingle()
        .NonLazy();
    // Built by a factory because the two dependencies differ: the profile manager is required,
    // while analytics may be absent.
    container.Bind<DailyQuestTracker>()
        .FromFactory([](Engine::Container::Container& c) {
            return std::make_shared<DailyQuestTracker>(c.Resolve<Core::Interface::Profile::IProfileManager>(),
                                                       c.TryResolve<Core::Analytics::QAN>());
        })
        .AsSingle();
    container.Bind<DailyQuestTaskManager>().AsSingle().NonLazy();
    container.Bind<DailyQuestProjectTaskController>().AsSingle().NonLazy();
    container.Bind<Core::Interface::Notifications::INotificationProducer, DailyQuestNotificationProducer>()
        .To<DailyQuestNotificationProducer>()
        .AsSingle();
}

// Kept apart from InstallBindings, so a build without the cheats simply leaves out this call.
void DailyQuestProjectInstaller::BindCheats(Engine::Container::Container& project) {
    project.Bind<Core::Admin::ICheatProvider, DailyQuestCheatProvider>()
        .To<DailyQuestCheatProvider>()
        .AsSingle();
}

void DailyQuestInstaller::InstallBindings(Engine::Container::Container& container) {
    container.Bind<DailyQuestMetaManager, Game::Interface::GameFlow::IWidgetProvider>()
        .To<DailyQuestMetaManager>()
        .AsSingle()
        .NonLazy();
    // Bound under an id, so that a lookup by MetaStep finds the wrapper; the manager itself is
    // bound above in its widget role.
    container.Bind<Game::Interface::GameFlow::IMetaManager>()
        .WithId(MetaStep)
        .To<DailyQuestMetaStep>()
        .AsSingle();
}

}  // namespace Game::DailyQuest
