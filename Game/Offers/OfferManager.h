#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Core/Interface/Setup/ISetupable.h"
#include "Core/Interface/Setup/SetupAttribute.h"
#include "Core/Purchasing/IPurchaseHandler.h"
#include "Engine/Container/IDisposable.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Container/ITickable.h"
#include "Engine/Tasks/CompletionSource.h"
#include "Engine/Tasks/Task.h"
#include "Game/Interface/Bank/IPurchaseScreenProvider.h"
#include "Game/Offers/OfferModel.h"

namespace Core::Interface::Profile {
class IProfileManager;
}
namespace Core::Interface::RemoteConfig {
class IRemoteConfigRepository;
}

namespace Game::Offers {

class OfferConfig;
class OfferController;
class OfferParams;
class OfferRecord;
class OfferTimer;

// The registered offers. Register is false for a missing config and for an id already
// registered or queued (with a warning); before the manager is ready (its set-up, after
// the profile) a registration is queued and its task completes when it is carried out.
// Otherwise the config takes its remote overrides; the model, timer and controller classes
// it names (ModelType, Timing.TimerType, Settings.ControllerType) are made through the
// registries below, the controller is initialised, and the result is true ("[Offer] Can not
// create " + id and false when a class is unknown). A purchase of an offer's product
// that the store finishes at start (bought before a kill) is the offer's when its payload
// names the offer and the offer's Handle takes the product; an offer that registers later in
// the run gets it then. Main thread only.
class OfferManager : public Core::Interface::Setup::ISetupable,
                     public Core::Purchasing::IPurchaseHandler,
                     public Game::Interface::Bank::IPurchaseScreenProvider,
                     public Engine::Container::IInjectable,
                     public Engine::Container::ITickable,
                     public Engine::Container::IDisposable,
                     public std::enable_shared_from_this<OfferManager> {
public:
    using ModelFactory = std::function<std::shared_ptr<OfferModel>()>;
    using TimerFactory = std::function<std::shared_ptr<OfferTimer>(
        std::shared_ptr<OfferConfig>, std::shared_ptr<OfferRecord>, std::shared_ptr<OfferParams>)>;
    using ControllerFactory = std::function<std::shared_ptr<OfferController>(std::shared_ptr<OfferModel>,
                                                                             std::shared_ptr<OfferParams>)>;

    OfferManager();
    ~OfferManager() override;

    static Core::Interface::Setup::SetupAttribute SetupDeclaration();
    void Inject(Engine::Container::Injector& injector) override;
    void Set(std::shared_ptr<Core::Interface::Profile::IProfileManager> profile,
             std::shared_ptr<Core::Interface::RemoteConfig::IRemoteConfigRepository> remote,
             OfferModel::Services services);
    // The model classes by name; "OfferModel" is known from the start.
    void RegisterModelType(const std::string& name, ModelFactory factory);
    // The timer classes a timing's TimerType names; "OfferTimer" is known from the start.
    void RegisterTimerType(const std::string& name, TimerFactory factory);
    // The controller classes the settings' ControllerType names; "TriggerOfferController" is
    // known from the start.
    void RegisterControllerType(const std::string& name, ControllerFactory factory);

    Engine::Tasks::Task<bool> Setup() override;
    bool IsReady() const { return _ready; }

    Engine::Tasks::Task<bool> Register(const std::string& id, std::shared_ptr<OfferConfig> config,
                                       std::shared_ptr<OfferParams> params);
    void Unregister(const std::string& id);
    // The model of the offer registered under the id when it is a T.
    template <class T = OfferModel>
    std::shared_ptr<T> TryGet(const std::string& id) const {
        auto it = _controllers.find(id);
        return it == _controllers.end() ? nullptr : std::dynamic_pointer_cast<T>(ModelOf(*it->second));
    }
    std::vector<std::shared_ptr<OfferController>> Controllers() const;

    // True for a purchase whose payload names an offer; its model takes it now or when the
    // offer registers.
    bool Handle(const Core::Purchasing::InventoryEntry& purchase) override;
    // The reward screen of the registered offer the purchase's payload names, when its visual
    // has one.
    std::shared_ptr<Core::Rewards::RewardScreenModel> TryCreateScreen(
        const Core::Purchasing::InventoryEntry& purchase, const Core::Rewards::RewardModel& model) override;

    void Tick() override;
    void Dispose() override;

private:
    struct Queued {
        std::string Id;
        std::shared_ptr<OfferConfig> Config;
        std::shared_ptr<OfferParams> Params;
        std::shared_ptr<Engine::Tasks::CompletionSource<bool>> Done;
    };

    bool Create(const std::string& id, const std::shared_ptr<OfferConfig>& config,
                const std::shared_ptr<OfferParams>& params);
    static std::shared_ptr<OfferModel> ModelOf(const OfferController& controller);
    // The offer's own account of a purchase finished at start.
    static void Deliver(OfferModel& model, const Core::Purchasing::InventoryEntry& purchase);

    std::shared_ptr<Core::Interface::Profile::IProfileManager> _profile;
    std::shared_ptr<Core::Interface::RemoteConfig::IRemoteConfigRepository> _remote;
    OfferModel::Services _services;
    std::map<std::string, ModelFactory> _factories;
    std::map<std::string, TimerFactory> _timers;
    std::map<std::string, ControllerFactory> _controllerTypes;
    std::map<std::string, std::shared_ptr<OfferController>> _controllers;
    std::vector<Queued> _queue;
    // Purchases finished at start for offers not registered yet.
    std::vector<Core::Purchasing::InventoryEntry> _restored;
    bool _ready = false;
};

}  // namespace Game::Offers
