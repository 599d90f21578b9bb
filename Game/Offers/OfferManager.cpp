/*
 * Takes registered offers from a config to a ticking controller and on to its disposal. Until
 * Setup has run, Register parks the request in _queue and suspends its caller; afterwards it
 * creates the offer directly. Create looks up the model, timer and controller factories by name,
 * ties their products to one profile record and files the controller in _controllers, from which
 * Tick and Unregister work. Purchases arrive through Handle and go to the model, or wait in
 * _restored until Create makes their offer. Inject or Set must come before Setup, because Create
 * refuses every offer without a profile manager.
 */
#include "Game/Offers/OfferManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>
#include <utility>

#include "Core/Analytics/QAN.h"
#include "Core/Common/Time/TimeMachine.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Interface/ActionQueue/IActionQueue.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Core/Interface/RemoteConfig/IRemoteConfigRepository.h"
#include "Core/Interface/Setup/SetupID.h"
#include "Core/Purchasing/PurchaseManager.h"
#include "Core/Requirements/RequirementChecker.h"
#include "Core/Rewards/RewardScreenModel.h"
#include "Core/Triggers/TriggerManager.h"
#include "Core/UI/Windows/WindowActionPriorities.h"
#include "Core/UI/Windows/WindowManager.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Game/Offers/IOfferWidgetFactory.h"
#include "Game/Offers/OfferConfig.h"
#include "Game/Offers/OfferController.h"
#include "Game/Offers/OfferDisplayAction.h"
#include "Game/Offers/OfferEvent.h"
#include "Game/Offers/OfferParams.h"
#include "Game/Offers/OfferProfile.h"
#include "Game/Offers/OfferTimer.h"
#include "Game/Offers/SimpleOfferRewardScreen.h"
#include "Game/Offers/TriggerOfferController.h"
#include "Game/Offers/TriggerOfferSettings.h"

namespace Game::Offers {

using Core::Interface::Setup::SetupAttribute;
using Core::Interface::Setup::SetupID;

// Announces a run only while its record is still Initial; a record carried over from the profile
// with any other status starts silently.
void OfferController::Initialize() {
    auto record = _model->Record();
    if (!record || _model->Status() != OfferStatus::Initial) return;
    if (auto dispatcher = _model->Context().Dispatcher)
        dispatcher->Dispatch(OfferEvent(OfferEvent::PRODUCE, _model));
}

void OfferController::EnqueueDisplay(const std::string& source) {
    if (auto queue = _model->Context().Queue) {
        // The action shares ownership of the model, so the model outlives an Unregister that
        // happens while the display is still waiting.
        queue->Enqueue(Core::UI::WindowActionPriorities::WindowRuntimeDisplay,
                       std::make_shared<OfferDisplayAction>(_model, source));
        return;
    }
    _model->Display(source);
}

void OfferController::Tick() {
    // The manager ticks a copied list, so a controller disposed earlier in the same frame can
    // still get here. The fulfilled check keeps an ended run from being timed out again.
    if (_disposed || _model->IsFulfill()) return;
    if (auto timer = _model->Timer(); timer && timer->IsExpired())
        _model->Fulfill(OfferStatus::Timeout, "timer");
}

void OfferController::Dispose() {
    if (_disposed) return;
    // Set before the event goes out, so a DESTROY listener that disposes the controller again
    // returns at once. Release comes last, after the listeners have had the model.
    _disposed = true;
    if (auto dispatcher = _model->Context().Dispatcher)
        dispatcher->Dispatch(OfferEvent(OfferEvent::DESTROY, _model));
    _model->Release();
}

// These names are the keys that Create looks up: the config's ModelType, its Timing's TimerType
// and its Settings' ControllerType. A name without an entry makes Create refuse the offer.
OfferManager::OfferManager() {
    RegisterModelType("OfferModel", [] { return std::make_shared<OfferModel>(); });
    RegisterTimerType(
        "OfferTimer", [](std::shared_ptr<OfferConfig> config, std::shared_ptr<OfferRecord> record,
                         std::shared_ptr<OfferParams> params) {
            return std::make_shared<OfferTimer>(std::move(config), std::move(record), std::move(params));
        });
    RegisterControllerType(TriggerOfferSettings::Controller, [](std::shared_ptr<OfferModel> model,
                                                                std::shared_ptr<OfferParams> params) {
        return std::make_shared<TriggerOfferController>(std::move(model), std::move(params));
    });
}
OfferManager::~OfferManager() = default;

SetupAttribute OfferManager::SetupDeclaration() {
    return {{}, {SetupID::Profile}};
}

void OfferManager::Inject(Engine::Container::Injector& injector) {
    OfferModel::Services services;
    services.Dispatcher = injector.TryGet<Core::Events::EventDispatcher>();
    services.Analytics = injector.TryGet<Core::Analytics::QAN>();
    services.WidgetFactories = injector.GetAll<IOfferWidgetFactory>();
    services.Windows = injector.TryGet<Core::UI::WindowManager>();
    services.Queue = injector.TryGet<Core::Interface::ActionQueue::IActionQueue>();
    services.Purchases = injector.TryGet<Core::Purchasing::PurchaseManager>();
    services.Triggers = injector.TryGet<Core::Triggers::TriggerManager>();
    services.Checker = injector.TryGet<Core::Requirements::RequirementChecker>();
    // shared_from_this requires the manager to be owned by a shared_ptr by the time it is
    // injected.
    if (services.Purchases) services.Purchases->AddHandler(shared_from_this());
    Set(injector.Get<Core::Interface::Profile::IProfileManager>(),
        injector.TryGet<Core::Interface::RemoteConfig::IRemoteConfigRepository>(), std::move(services));
}

void OfferManager::Set(std::shared_ptr<Core::Interface::Profile::IProfileManager> profile,
                       std::shared_ptr<Core::Interface::RemoteConfig::IRemoteConfigRepository> remote,
                       OfferModel::Services services) {
    _profile = std::move(profile);
    _remote = std::move(remote);
    _services = std::move(services);
}

// Registering a name again replaces its factory, which is how a default from the constructor can
// be swapped; offers already created keep what they have.
void OfferManager::RegisterModelType(const std::string& name, ModelFactory factory) {
    _factories[name] = std::move(factory);
}

void OfferManager::RegisterTimerType(const std::string& name, TimerFactory factory) {
    _timers[name] = std::move(factory);
}

void OfferManager::RegisterControllerType(const std::string& name, ControllerFactory factory) {
    _controllerTypes[name] = std::move(factory);
}

Engine::Tasks::Task<bool> OfferManager::Setup() {
    // Set before the queue is drained, so that a registration made by a listener during the loop
    // is created directly instead of joining a queue that has already been taken.
    _ready = true;
    // Carried out in order; a registration may queue or unregister others meanwhile.
    auto queue = std::exchange(_queue, {});
    // Settling Done hands the result of Create to the Register call that is suspended on it.
    for (auto& queued : queue) queued.Done->TrySetResult(Create(queued.Id, queued.Config, queued.Params));
    co_return true;
}

// Yields true only when Create succeeded. A call made before Setup stays suspended until Setup,
// Unregister or Dispose settles it, the last two with false.
Engine::Tasks::Task<bool> OfferManager::Register(const std::string& id, std::shared_ptr<OfferConfig> config,
                                                 std::shared_ptr<OfferParams> params) {
    if (!config) {
        Engine::Log::Warning("[Offer] No config for " + id);
        co_return false;
    }
    // An id may wait in the queue or have a controller, so both are searched before it counts as
    // new.
    const bool queued =
        std::any_of(_queue.begin(), _queue.end(), [&](const Queued& q) { return q.Id == id; });
    if (queued || _controllers.count(id) > 0) {
        Engine::Log::Warning("[Offer] Already registered " + id);
        co_return false;
    }
    if (!params) params = OfferParams::DEFAULT();
    if (!_ready) {
        auto done = std::make_shared<Engine::Tasks::CompletionSource<bool>>();
        _queue.push_back({id, std::move(config), std::move(params), done});
        auto task = done->Task();
        const bool created = co_await task;
        co_return created;
    }
    co_return Create(id, config, params);
}

bool OfferManager::Create(const std::string& id, const std::shared_ptr<OfferConfig>& original,
                          const std::shared_ptr<OfferParams>& params) {
    // Overrides come first because they may change the timer and controller types looked up below.
    auto config = original->WithOverrides(id, _remote.get());
    // Every class is found before anything is made: a refused offer leaves no record.
    auto factory = _factories.find(config->ModelType());
    auto timerType = config->Timing ? _timers.find(config->Timing->TimerType) : _timers.end();
    auto controllerType =
        config->Settings ? _controllerTypes.find(config->Settings->ControllerType()) : _controllerTypes.end();
    std::shared_ptr<OfferModel> model = factory == _factories.end() ? nullptr : factory->second();
    const bool unknownScreen =
        dynamic_cast<const UnknownOfferRewardScreen*>(config->Visual.RewardScreen.get()) != nullptr;
    if (!model || !_profile || timerType == _timers.end() || controllerType == _controllerTypes.end() ||
        unknownScreen) {
        Engine::Log::Error("[Offer] Can not create " + id);
        return false;
    }
    auto profile = _profile->Get<OfferProfile>();
    auto record = profile->GetById(id);
    // An unfinished record is resumed, so a restart does not begin a new run. A finished one is
    // replaced by a new Initial record only with AutoProduce; without it the offer is registered
    // on its ended run. Settings can't be null here, since a null one left controllerType at end
    // and was refused above.
    if (!record || (IsFulfilled(record->Status()) && config->Settings->AutoProduce)) {
        record = profile->Add(id, config->Reference());
        record->SetProduceTimestamp(Core::Common::TimeMachine::NowUnixSeconds(true));
        record->SetStatus(OfferStatus::Initial);
    }
    auto timer = timerType->second(config, record, params);
    // A null timer skips the controller factory, so the single test below covers both. The
    // controller receives the model before Setup has run on it and can't rely on its config or
    // record while being constructed.
    auto controller = timer ? controllerType->second(model, params) : nullptr;
    if (!controller) {
        Engine::Log::Error("[Offer] Can not create " + id);
        return false;
    }
    model->Setup(config, record, timer, _services);
    model->OnSetup();
    // Filed before Initialize dispatches PRODUCE, so a listener that registers the same id is
    // refused and one that unregisters it finds the controller.
    _controllers[id] = controller;
    controller->Initialize();
    const auto payload = OfferModel::PayloadOf(id);
    // The list is moved out first, so a purchase parked during a delivery doesn't disturb the
    // loop. Purchases with another payload go back to wait for their own offer.
    auto restored = std::exchange(_restored, {});
    for (auto& purchase : restored) {
        if (purchase.Payload == payload)
            Deliver(*model, purchase);
        else
            _restored.push_back(std::move(purchase));
    }
    return true;
}

// Claims a purchase by its payload prefix; what follows the prefix is the offer id, so prefix plus
// "starter" gives "starter". It returns true even when that offer is not registered, because the
// purchase is then kept for Create.
bool OfferManager::Handle(const Core::Purchasing::InventoryEntry& purchase) {
    if (!purchase.Payload.starts_with(OfferModel::PayloadPrefix)) return false;
    const auto id = purchase.Payload.substr(std::string_view(OfferModel::PayloadPrefix).size());
    if (auto model = TryGet(id)) {
        Deliver(*model, purchase);
    } else {
        _restored.push_back(purchase);
    }
    return true;
}

// Null means this manager has no screen to offer: the payload is not an offer's, the offer is not
// registered, or its config names no reward screen.
std::shared_ptr<Core::Rewards::RewardScreenModel> OfferManager::TryCreateScreen(
    const Core::Purchasing::InventoryEntry& purchase, const Core::Rewards::RewardModel& model) {
    if (!purchase.Payload.starts_with(OfferModel::PayloadPrefix)) return nullptr;
    auto offer = TryGet(purchase.Payload.substr(std::string_view(OfferModel::PayloadPrefix).size()));
    if (!offer || !offer->Config() || !offer->Config()->Visual.RewardScreen) return nullptr;
    return offer->Config()->Visual.RewardScreen->GetModel(model);
}

// Reached from Handle for a registered offer and from Create for a parked purchase. A product the
// model does not accept is logged and not parked again, and OnPurchaseSuccess is skipped.
void OfferManager::Deliver(OfferModel& model, const Core::Purchasing::InventoryEntry& purchase) {
    if (!model.Handle(purchase.ProductId)) {
        Engine::Log::Warning(fmt::format("[Offer] {} does not sell {}; its purchase {} is only granted",
                                         purchase.Payload, purchase.ProductId, purchase.TransactionId));
        return;
    }
    model.OnPurchaseSuccess({purchase.ProductId, purchase.Payload, purchase.Source});
}

void OfferManager::Unregister(const std::string& id) {
    for (auto it = _queue.begin(); it != _queue.end(); ++it) {
        if (it->Id != id) continue;
        // Copied out because erase destroys the queue entry. The result is set only after the
        // erase, so a caller that resumes at once no longer finds the id queued.
        auto done = it->Done;
        _queue.erase(it);
        done->TrySetResult(false);
        return;
    }
    auto found = _controllers.find(id);
    if (found == _controllers.end()) return;
    // This copy keeps the controller alive once its map entry is gone. Erasing before Dispose lets
    // a DESTROY listener register the same id again.
    auto controller = found->second;
    _controllers.erase(found);
    controller->Dispose();
}

std::vector<std::shared_ptr<OfferController>> OfferManager::Controllers() const {
    std::vector<std::shared_ptr<OfferController>> all;
    for (const auto& [id, controller] : _controllers) all.push_back(controller);
    return all;
}

std::shared_ptr<OfferModel> OfferManager::ModelOf(const OfferController& controller) {
    return controller.Model();
}

void OfferManager::Tick() {
    // A copy: a fulfil handler may unregister offers.
    for (const auto& controller : Controllers()) controller->Tick();
}

void OfferManager::Dispose() {
    // Both containers are emptied before their entries are handled, so callers resumed with false
    // and DESTROY listeners can call back into the manager without changing what is being
    // iterated.
    auto queue = std::exchange(_queue, {});
    for (auto& queued : queue) queued.Done->TrySetResult(false);
    auto controllers = std::exchange(_controllers, {});
    for (auto& [id, controller] : controllers) controller->Dispose();
}

}  // namespace Game::Offers
