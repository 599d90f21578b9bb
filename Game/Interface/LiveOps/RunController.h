#pragma once

#include <exception>
#include <memory>
#include <string>

#include "Core/Events/EventDispatcher.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Engine/Tasks/Awaitables.h"
#include "Engine/Tasks/OperationCanceledException.h"
#include "Engine/Tasks/Task.h"

namespace Game::Interface::LiveOps {

// Drives one registered run of a live-ops feature (a tournament, a season pass): restores its
// unfinished record or produces a new one, runs the feature's phases with the run's events,
// completes the run when its timer expires (polled every second of game time once it is
// active) and disposes it at the end. Subclasses say which phases there are and when to take
// each step. Main thread only.
//
// TTraits names the feature: Profile, Config, Settings (the config's), Params, Model, Record,
// Factory, Event and Status (with Active, Result and Fulfill); `Records` (profile) lists its
// records, `DefaultParams` stands in for none, `Tag` starts its log lines.
template <class TTraits>
class RunController : public Engine::Container::IInjectable,
                      public std::enable_shared_from_this<RunController<TTraits>> {
public:
    using Traits = TTraits;
    using ProfileType = typename Traits::Profile;
    using ConfigType = typename Traits::Config;
    using ParamsType = typename Traits::Params;
    using ModelType = typename Traits::Model;
    using RecordType = typename Traits::Record;
    using FactoryType = typename Traits::Factory;
    using Status = typename Traits::Status;

    RunController(std::shared_ptr<ProfileType> profile, std::shared_ptr<ConfigType> config,
                  std::shared_ptr<ParamsType> params)
        : _profile(std::move(profile)),
          _config(std::move(config)),
          _params(params ? std::move(params) : Traits::DefaultParams()) {}
    ~RunController() override = default;

    void Inject(Engine::Container::Injector& injector) override {
        Set(injector.TryGet<Core::Events::EventDispatcher>(), injector.TryGet<FactoryType>());
    }
    void Set(std::shared_ptr<Core::Events::EventDispatcher> dispatcher,
             std::shared_ptr<FactoryType> factory) {
        _dispatcher = std::move(dispatcher);
        _factory = std::move(factory);
    }

    const std::shared_ptr<ProfileType>& Profile() const { return _profile; }
    const std::shared_ptr<ConfigType>& Config() const { return _config; }
    const std::shared_ptr<ParamsType>& Params() const { return _params; }
    const std::shared_ptr<ModelType>& Model() const { return _model; }

    // Restore, then OnInstall.
    void Initialize() {
        Restore();
        OnInstall();
    }
    void Install() { OnInstall(); }
    // Produces the model of the first unfinished record of this run's config, in list order.
    void Restore() {
        if (!_profile || !_config) return;
        for (const auto& record : Traits::Records(*_profile)) {
            if (record && record->Reference() == _config->Reference() && record->Status() < Status::Fulfill) {
                Produce(record);
                return;
            }
        }
    }
    // The running model; otherwise the model of the record, or of a new record when none is
    // given. Null when the model cannot be made or initialised; a record made for it is
    // erased again.
    std::shared_ptr<ModelType> Produce(std::shared_ptr<RecordType> record = nullptr) {
        if (_model) return _model;
        if (!_profile || !_config || !_factory) return nullptr;
        const bool created = record == nullptr;
        if (created) record = _profile->Create(_config->Reference(), _config->Retention());
        auto model = _factory->Create(_config, record, _params);
        if (!model || !model->Initialize()) {
            // A run that never started leaves no record behind.
            if (created) _profile->Erase(record);
            return nullptr;
        }
        Process(model).Forget();
        Observe(model).Forget();
        OnMade(*model, created);
        OnProduce(created);
        return _model;
    }
    void Display() {
        if (_model && _model->Status() <= Status::Result) _model->Display();
    }
    // Ends the running run (its phase waits end cancelled) and forgets the configuration.
    void Dispose() {
        if (auto model = _model) {
            model->Destroy();
            Send(Traits::Event::DESTROYED, model);
        }
        OnDispose();
        Engine::Log::Info(std::string(Traits::Tag) + " " +
                          (_config ? _config->Reference().AssetName() : std::string()) +
                          " controller is disposed!");
        _profile.reset();
        _config.reset();
        _params.reset();
    }

protected:
    virtual void OnInstall() {}
    virtual void OnProduce(bool) {}
    virtual void OnProcessStart() {}
    virtual void OnProcessFinal() {}
    virtual void OnDispose() {}
    // The model just made and initialised, before OnProduce.
    virtual void OnMade(ModelType&, bool) {}
    // The feature's phases from INSTANCED to CONCLUDED; a cancellation ends them.
    virtual Engine::Tasks::Task<> Phases(std::shared_ptr<ModelType> model) = 0;

    void Send(const char* type, const std::shared_ptr<ModelType>& model) {
        if (_dispatcher) _dispatcher->Dispatch(typename Traits::Event(type, model));
    }

private:
    Engine::Tasks::Task<> Process(std::shared_ptr<ModelType> model) {
        auto self = this->shared_from_this();
        _model = model;
        OnProcessStart();
        std::exception_ptr failure;
        try {
            co_await Phases(model);
        } catch (const Engine::Tasks::OperationCanceledException&) {
        } catch (...) {
            failure = std::current_exception();
        }
        OnProcessFinal();
        try {
            co_await model->Dispose();
        } catch (const Engine::Tasks::OperationCanceledException&) {
        }
        if (_model == model) _model.reset();
        if (failure) std::rethrow_exception(failure);
    }
    Engine::Tasks::Task<> Observe(std::shared_ptr<ModelType> model) {
        auto self = this->shared_from_this();
        const auto token = model->CancellationToken();
        while (!model->IsDisposed() && model->Status() <= Status::Active) {
            if (model->Status() >= Status::Active && model->IsExpired()) {
                model->Complete();
                co_return;
            }
            try {
                co_await Engine::Tasks::Delay(1.0, token);
            } catch (const Engine::Tasks::OperationCanceledException&) {
                co_return;
            }
        }
    }

    std::shared_ptr<Core::Events::EventDispatcher> _dispatcher;
    std::shared_ptr<FactoryType> _factory;
    std::shared_ptr<ProfileType> _profile;
    std::shared_ptr<ConfigType> _config;
    std::shared_ptr<ParamsType> _params;
    std::shared_ptr<ModelType> _model;
};

}  // namespace Game::Interface::LiveOps
