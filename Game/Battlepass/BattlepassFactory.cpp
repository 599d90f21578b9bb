/*
 * Turns the class names in a pass's config into live objects by looking them up in two maps of
 * maker functions, one for controllers and one for models. A controller is made only after the
 * whole config passes a check, while a model needs just its own class name to be known. Either
 * object is then injected through the container before it is returned.
 */
#include "Game/Battlepass/BattlepassFactory.h"

#include "Engine/Container/Container.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Game/Battlepass/BattlepassConfig.h"
#include "Game/Battlepass/BattlepassGlobalModel.h"
#include "Game/Battlepass/BattlepassModel.h"
#include "Game/Battlepass/BattlepassTimer.h"
#include "Game/Battlepass/TriggerBattlepassController.h"

namespace Game::Battlepass {

BattlepassFactory::BattlepassFactory() {
    RegisterControllerType(TriggerBattlepassSettings::Controller, [](auto profile, auto config, auto params) {
        return std::make_shared<TriggerBattlepassController>(std::move(profile), std::move(config),
                                                             std::move(params));
    });
    RegisterModelType("BattlepassModel", [](auto config, auto record, auto params) {
        return std::make_shared<BattlepassModel>(std::move(config), std::move(record), std::move(params));
    });
    // The explicit return type hands the derived model out as a base pointer, which is what the
    // model registry stores.
    RegisterModelType("BattlepassGlobalModel",
                      [](auto config, auto record, auto params) -> std::shared_ptr<BattlepassModel> {
                          return std::make_shared<BattlepassGlobalModel>(std::move(config), std::move(record),
                                                                         std::move(params));
                      });
}

void BattlepassFactory::Inject(Engine::Container::Injector& injector) {
    // Held weakly, so the factory does not keep the container alive.
    _container = injector.Source().weak_from_this();
}

void BattlepassFactory::RegisterControllerType(const std::string& name, ControllerFactory factory) {
    // Registering a name again replaces its earlier maker, including a built-in one.
    _controllers[name] = std::move(factory);
}

void BattlepassFactory::RegisterModelType(const std::string& name, ModelFactory factory) {
    _models[name] = std::move(factory);
}

// Returns the first problem found, so the settings check must come first: the next line
// dereferences them. A config with valid settings and model type "Foo" that nobody registered
// gives "unknown model class Foo". An absent timing or an empty timer type is accepted.
std::string BattlepassFactory::Refusal(const BattlepassConfig& config) const {
    if (!config.Settings()) return "no settings";
    if (!_controllers.count(config.Settings()->ControllerType()))
        return "unknown controller class " + config.Settings()->ControllerType();
    if (!_models.count(config.ModelType())) return "unknown model class " + config.ModelType();
    if (config.Timing() && !config.Timing()->TimerType().empty() &&
        !BattlepassTimers::Known(config.Timing()->TimerType()))
        return "unknown timer class " + config.Timing()->TimerType();
    return {};
}

template <class T>
void BattlepassFactory::Inject(const std::shared_ptr<T>& object) const {
    // If the container is gone or torn down, injection is skipped and the caller still receives
    // the object, without its collaborators.
    auto container = _container.lock();
    if (object && container && !container->IsTornDown()) container->Inject(object);
}

std::shared_ptr<BattlepassController> BattlepassFactory::Create(std::shared_ptr<BattlepassProfile> profile,
                                                                std::shared_ptr<BattlepassConfig> config,
                                                                std::shared_ptr<BattlepassParams> params) {
    if (!config) return nullptr;
    if (auto refusal = Refusal(*config); !refusal.empty()) {
        Engine::Log::Warning("[Battlepass] " + config->Reference().AssetName() + " is refused: " + refusal +
                             "!");
        return nullptr;
    }
    // Refusal has already found this name, so at() cannot throw here.
    const auto& make = _controllers.at(config->Settings()->ControllerType());
    // The config is copied, not moved, and null params are replaced by the defaults so the maker
    // gets the shared default set.
    auto controller = make(std::move(profile), config, params ? params : BattlepassParams::DEFAULT());
    Inject(controller);
    return controller;
}

std::shared_ptr<BattlepassModel> BattlepassFactory::Create(std::shared_ptr<BattlepassConfig> config,
                                                           std::shared_ptr<BattlepassRecord> record,
                                                           std::shared_ptr<BattlepassParams> params) {
    if (!config) return nullptr;
    // Only the model class is checked on this path; settings and timer type are not looked at.
    auto found = _models.find(config->ModelType());
    if (found == _models.end()) {
        Engine::Log::Warning("[Battlepass] " + config->Reference().AssetName() +
                             " is refused: unknown model class " + config->ModelType() + "!");
        return nullptr;
    }
    // The config is moved away here, so anything that reads it must stay above.
    auto model =
        found->second(std::move(config), std::move(record), params ? params : BattlepassParams::DEFAULT());
    Inject(model);
    return model;
}

}  // namespace Game::Battlepass
