/*
 * Turns a tournament config into a controller or a model by looking up the class name it gives in
 * one of two maps of maker functions. The constructor fills in the built-in makers and the
 * Register methods add to them. Both Create methods follow the same path: look up, build, inject,
 * return.
 */
#include "Game/Tournaments/TournamentFactory.h"

#include "Engine/Container/Container.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Game/Tournaments/TournamentConfig.h"
#include "Game/Tournaments/TournamentModel.h"
#include "Game/Tournaments/TriggerTournamentController.h"

namespace Game::Tournaments {

TournamentFactory::TournamentFactory() {
    RegisterControllerType(TriggerTournamentSettings::Controller, [](auto profile, auto config, auto params) {
        return std::make_shared<TriggerTournamentController>(std::move(profile), std::move(config),
                                                             std::move(params));
    });
    RegisterModelType("TournamentModel", [](auto config, auto record, auto params) {
        return std::make_shared<TournamentModel>(std::move(config), std::move(record), std::move(params));
    });
}

void TournamentFactory::Inject(Engine::Container::Injector& injector) {
    // Held weakly, because a strong reference would let the factory keep alive the container that
    // owns it.
    _container = injector.Source().weak_from_this();
}

void TournamentFactory::RegisterControllerType(const std::string& name, ControllerFactory factory) {
    // Assignment, not insertion: registering a name again replaces its earlier maker, the built-in
    // ones included.
    _controllers[name] = std::move(factory);
}

void TournamentFactory::RegisterModelType(const std::string& name, ModelFactory factory) {
    _models[name] = std::move(factory);
}

template <class T>
void TournamentFactory::Inject(const std::shared_ptr<T>& object) const {
    auto container = _container.lock();
    // Once the container is gone or torn down the object is still returned, but without its
    // collaborators.
    if (object && container && !container->IsTornDown()) container->Inject(object);
}

std::shared_ptr<TournamentController> TournamentFactory::Create(std::shared_ptr<TournamentProfile> profile,
                                                                std::shared_ptr<TournamentConfig> config,
                                                                std::shared_ptr<TournamentParams> params) {
    if (!config) return nullptr;
    // A config without settings is looked up under an empty name and refused unless a maker was
    // registered for that.
    const std::string type = config->Settings() ? config->Settings()->ControllerType() : std::string();
    auto found = _controllers.find(type);
    if (found == _controllers.end()) {
        Engine::Log::Warning("[Tournament] " + config->Reference().AssetName() +
                             " is refused: unknown controller class " + type + "!");
        return nullptr;
    }
    auto controller =
        found->second(std::move(profile), config, params ? params : TournamentParams::Default());
    // Injection follows construction, so a controller's constructor can't use injected services.
    Inject(controller);
    return controller;
}

std::shared_ptr<TournamentModel> TournamentFactory::Create(std::shared_ptr<TournamentConfig> config,
                                                           std::shared_ptr<TournamentRecord> record,
                                                           std::shared_ptr<TournamentParams> params) {
    if (!config) return nullptr;
    auto found = _models.find(config->ModelType());
    if (found == _models.end()) {
        Engine::Log::Warning("[Tournament] " + config->Reference().AssetName() +
                             " is refused: unknown model class " + config->ModelType() + "!");
        return nullptr;
    }
    // The config is moved only here, after the lookup and the warning have read it. Null params
    // become the defaults before the maker sees them.
    auto model =
        found->second(std::move(config), std::move(record), params ? params : TournamentParams::Default());
    Inject(model);
    return model;
}

}  // namespace Game::Tournaments
