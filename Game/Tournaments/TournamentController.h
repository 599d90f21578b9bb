#pragma once

#include <memory>

#include "Engine/Container/IInjectable.h"
#include "Engine/Tasks/Task.h"
#include "Game/Tournaments/TournamentRecord.h"

namespace Core::Events {
class EventDispatcher;
}

namespace Game::Tournaments {

class TournamentConfig;
class TournamentFactory;
class TournamentModel;

// Drives one registered tournament: restores its unfinished run or produces a new one,
// announces each phase the run reaches as a TournamentEvent (a restored run announces the
// phases it has passed at once), completes it when its timer expires (polled every second of
// game time once it is active) and disposes it at the end. Subclasses decide when to
// produce, prepare, qualify and display.
class TournamentController : public Engine::Container::IInjectable,
                             public std::enable_shared_from_this<TournamentController> {
public:
    TournamentController(std::shared_ptr<TournamentProfile> profile, std::shared_ptr<TournamentConfig> config,
                         std::shared_ptr<TournamentParams> params);
    ~TournamentController() override = default;

    void Inject(Engine::Container::Injector& injector) override;
    void Set(std::shared_ptr<Core::Events::EventDispatcher> dispatcher,
             std::shared_ptr<TournamentFactory> factory);

    const std::shared_ptr<TournamentProfile>& Profile() const { return _profile; }
    const std::shared_ptr<TournamentConfig>& Config() const { return _config; }
    const std::shared_ptr<TournamentParams>& Params() const { return _params; }
    const std::shared_ptr<TournamentModel>& Model() const { return _model; }

    // Restore, then OnInstall.
    void Initialize();
    void Install() { OnInstall(); }
    // Produces the model of the first unfinished record of this tournament, in list order.
    void Restore();
    // The running model; otherwise the model of the record, or of a new record when none is
    // given. Null when the model cannot be made or initialised; a record made for it is
    // erased again.
    std::shared_ptr<TournamentModel> Produce(std::shared_ptr<TournamentRecord> record = nullptr);
    void Prepare();
    void Qualify();
    void Display();
    // Ends the running run and erases its record.
    void Cleanup();
    // Ends the running run (its phase waits end cancelled) and forgets the configuration.
    void Dispose();

protected:
    virtual void OnInstall() {}
    virtual void OnProduce(bool) {}
    virtual void OnProcessStart() {}
    virtual void OnProcessFinal() {}
    virtual void OnDispose() {}

private:
    Engine::Tasks::Task<> Process(std::shared_ptr<TournamentModel> model);
    Engine::Tasks::Task<> Observe(std::shared_ptr<TournamentModel> model);
    void Send(const char* type, const std::shared_ptr<TournamentModel>& model);

    std::shared_ptr<Core::Events::EventDispatcher> _dispatcher;
    std::shared_ptr<TournamentFactory> _factory;
    std::shared_ptr<TournamentProfile> _profile;
    std::shared_ptr<TournamentConfig> _config;
    std::shared_ptr<TournamentParams> _params;
    std::shared_ptr<TournamentModel> _model;
};

}  // namespace Game::Tournaments
