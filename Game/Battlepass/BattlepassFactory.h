#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "Engine/Container/IInjectable.h"
#include "Game/Battlepass/BattlepassRecord.h"

namespace Engine::Container {
class Container;
}

namespace Game::Battlepass {

class BattlepassConfig;
class BattlepassController;
class BattlepassModel;

// Makes a pass's controller and model through the container that injected the factory, so
// both get their collaborators and event handlers. The classes a config names resolve only
// through the factory's closed registries; a config naming an unknown class is refused with a
// warning.
class BattlepassFactory : public Engine::Container::IInjectable {
public:
    using ControllerFactory = std::function<std::shared_ptr<BattlepassController>(
        std::shared_ptr<BattlepassProfile>, std::shared_ptr<BattlepassConfig>,
        std::shared_ptr<BattlepassParams>)>;
    using ModelFactory = std::function<std::shared_ptr<BattlepassModel>(std::shared_ptr<BattlepassConfig>,
                                                                        std::shared_ptr<BattlepassRecord>,
                                                                        std::shared_ptr<BattlepassParams>)>;

    BattlepassFactory();
    ~BattlepassFactory() override = default;

    void Inject(Engine::Container::Injector& injector) override;
    void SetContainer(const std::shared_ptr<Engine::Container::Container>& container) {
        _container = container;
    }
    // "TriggerBattlepassController", "BattlepassModel" and "BattlepassGlobalModel" are known from
    // the start.
    void RegisterControllerType(const std::string& name, ControllerFactory factory);
    void RegisterModelType(const std::string& name, ModelFactory factory);

    // Null for a missing config or one that names a class the registries do not know.
    virtual std::shared_ptr<BattlepassController> Create(std::shared_ptr<BattlepassProfile> profile,
                                                         std::shared_ptr<BattlepassConfig> config,
                                                         std::shared_ptr<BattlepassParams> params);
    virtual std::shared_ptr<BattlepassModel> Create(std::shared_ptr<BattlepassConfig> config,
                                                    std::shared_ptr<BattlepassRecord> record,
                                                    std::shared_ptr<BattlepassParams> params);

private:
    // Why the config cannot be made, or empty.
    std::string Refusal(const BattlepassConfig& config) const;
    template <class T>
    void Inject(const std::shared_ptr<T>& object) const;

    std::weak_ptr<Engine::Container::Container> _container;
    std::map<std::string, ControllerFactory> _controllers;
    std::map<std::string, ModelFactory> _models;
};

}  // namespace Game::Battlepass
