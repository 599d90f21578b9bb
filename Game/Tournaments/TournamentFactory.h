#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "Engine/Container/IInjectable.h"
#include "Game/Tournaments/TournamentRecord.h"

namespace Engine::Container {
class Container;
}

namespace Game::Tournaments {

class TournamentConfig;
class TournamentController;
class TournamentModel;

// Makes a tournament's controller and model through the container that injected the
// factory, so both get their collaborators and event handlers. The classes a config names
// resolve only through the factory's closed registries; a config naming an unknown class is
// refused with a warning.
class TournamentFactory : public Engine::Container::IInjectable {
public:
    using ControllerFactory = std::function<std::shared_ptr<TournamentController>(
        std::shared_ptr<TournamentProfile>, std::shared_ptr<TournamentConfig>,
        std::shared_ptr<TournamentParams>)>;
    using ModelFactory = std::function<std::shared_ptr<TournamentModel>(std::shared_ptr<TournamentConfig>,
                                                                        std::shared_ptr<TournamentRecord>,
                                                                        std::shared_ptr<TournamentParams>)>;

    TournamentFactory();
    ~TournamentFactory() override = default;

    void Inject(Engine::Container::Injector& injector) override;
    // "TriggerTournamentController" and "TournamentModel" are known from the start.
    void RegisterControllerType(const std::string& name, ControllerFactory factory);
    void RegisterModelType(const std::string& name, ModelFactory factory);

    // Null for a missing config or one that names a class the registries do not know.
    virtual std::shared_ptr<TournamentController> Create(std::shared_ptr<TournamentProfile> profile,
                                                         std::shared_ptr<TournamentConfig> config,
                                                         std::shared_ptr<TournamentParams> params);
    virtual std::shared_ptr<TournamentModel> Create(std::shared_ptr<TournamentConfig> config,
                                                    std::shared_ptr<TournamentRecord> record,
                                                    std::shared_ptr<TournamentParams> params);

private:
    template <class T>
    void Inject(const std::shared_ptr<T>& object) const;

    std::weak_ptr<Engine::Container::Container> _container;
    std::map<std::string, ControllerFactory> _controllers;
    std::map<std::string, ModelFactory> _models;
};

}  // namespace Game::Tournaments
