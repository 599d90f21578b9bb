#pragma once

#include <memory>

#include "Engine/Container/IInjectable.h"
#include "Engine/Tasks/Task.h"
#include "Game/Battlepass/BattlepassRecord.h"

namespace Core::Events {
class EventDispatcher;
}

namespace Game::Battlepass {

class BattlepassConfig;
class BattlepassFactory;
class BattlepassModel;

// Drives one registered pass: restores its unfinished run or produces a new one, announces
// each phase the run reaches as a BattlepassEvent, completes it when its timer expires (polled
// every second of game time once it is active) and disposes it at the end. Subclasses decide
// when to produce, activate and display.
class BattlepassController : public Engine::Container::IInjectable,
                             public std::enable_shared_from_this<BattlepassController> {
public:
    BattlepassController(std::shared_ptr<BattlepassProfile> profile, std::shared_ptr<BattlepassConfig> config,
                         std::shared_ptr<BattlepassParams> params);
    ~BattlepassController() override = default;

    void Inject(Engine::Container::Injector& injector) override;
    void Set(std::shared_ptr<Core::Events::EventDispatcher> dispatcher,
             std::shared_ptr<BattlepassFactory> factory);

    const std::shared_ptr<BattlepassProfile>& Profile() const { return _profile; }
    const std::shared_ptr<BattlepassConfig>& Config() const { return _config; }
    const std::shared_ptr<BattlepassParams>& Params() const { return _params; }
    const std::shared_ptr<BattlepassModel>& Model() const { return _model; }

    // Restore, then OnInstall.
    void Initialize();
    void Install() { OnInstall(); }
    // Produces the model of the first unfinished record of this pass, in list order.
    void Restore();
    // The running model; otherwise the model of the record, or of a new record when none is
    // given. Null when the model cannot be made or initialised; a record made for it is
    // erased again.
    std::shared_ptr<BattlepassModel> Produce(std::shared_ptr<BattlepassRecord> record = nullptr);
    void Activate();
    void Display();
    // Ends the running pass (its phase waits end cancelled) and forgets the configuration.
    void Dispose();

protected:
    virtual void OnInstall() {}
    virtual void OnProduce(bool) {}
    virtual void OnProcessStart() {}
    virtual void OnProcessFinal() {}
    virtual void OnDispose() {}

private:
    Engine::Tasks::Task<> Process(std::shared_ptr<BattlepassModel> model);
    Engine::Tasks::Task<> Observe(std::shared_ptr<BattlepassModel> model);
    void Send(const char* type, const std::shared_ptr<BattlepassModel>& model);

    std::shared_ptr<Core::Events::EventDispatcher> _dispatcher;
    std::shared_ptr<BattlepassFactory> _factory;
    std::shared_ptr<BattlepassProfile> _profile;
    std::shared_ptr<BattlepassConfig> _config;
    std::shared_ptr<BattlepassParams> _params;
    std::shared_ptr<BattlepassModel> _model;
};

}  // namespace Game::Battlepass
