#include "Game/Tournaments/TournamentController.h"

#include <exception>

#include "Core/Events/EventDispatcher.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Engine/Tasks/Awaitables.h"
#include "Engine/Tasks/OperationCanceledException.h"
#include "Game/Tournaments/TournamentConfig.h"
#include "Game/Tournaments/TournamentEvent.h"
#include "Game/Tournaments/TournamentFactory.h"
#include "Game/Tournaments/TournamentModel.h"

namespace Game::Tournaments {

TournamentController::TournamentController(std::shared_ptr<TournamentProfile> profile,
                                           std::shared_ptr<TournamentConfig> config,
                                           std::shared_ptr<TournamentParams> params)
    : _profile(std::move(profile)),
      _config(std::move(config)),
      _params(params ? params : TournamentParams::Default()) {}

void TournamentController::Inject(Engine::Container::Injector& injector) {
    Set(injector.TryGet<Core::Events::EventDispatcher>(), injector.TryGet<TournamentFactory>());
}

void TournamentController::Set(std::shared_ptr<Core::Events::EventDispatcher> dispatcher,
                               std::shared_ptr<TournamentFactory> factory) {
    _dispatcher = std::move(dispatcher);
    _factory = std::move(factory);
}

void TournamentController::Initialize() {
    Restore();
    OnInstall();
}

void TournamentController::Restore() {
    if (!_profile || !_config) return;
    for (const auto& record : _profile->Tournaments()) {
        if (record && record->Reference() == _config->Reference() &&
            record->Status() < TournamentStatus::Fulfill) {
            Produce(record);
            return;
        }
    }
}

std::shared_ptr<TournamentModel> TournamentController::Produce(std::shared_ptr<TournamentRecord> record) {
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
    OnProduce(created);
    return _model;
}

void TournamentController::Prepare() {
    if (_model && _model->Status() == TournamentStatus::Unknown) _model->Initiate();
}

void TournamentController::Qualify() {
    if (_model && _model->Status() == TournamentStatus::Initial) _model->Activate();
}

void TournamentController::Display() {
    if (_model && _model->Status() <= TournamentStatus::Result) _model->Display();
}

void TournamentController::Cleanup() {
    auto model = _model;
    if (!model) return;
    model->Destroy();
    if (_profile) _profile->Erase(model->Record());
    Send(TournamentEvent::DESTROYED, model);
}

void TournamentController::Send(const char* type, const std::shared_ptr<TournamentModel>& model) {
    if (_dispatcher) _dispatcher->Dispatch(TournamentEvent(type, model));
}

Engine::Tasks::Task<> TournamentController::Process(std::shared_ptr<TournamentModel> model) {
    auto self = shared_from_this();
    _model = model;
    OnProcessStart();
    std::exception_ptr failure;
    try {
        Send(TournamentEvent::INSTANCED, model);
        if (model->Status() < TournamentStatus::Initial) co_await model->Initiation();
        Send(TournamentEvent::INITIATED, model);
        if (model->Status() < TournamentStatus::Active) co_await model->Activation();
        Send(TournamentEvent::ACTIVATED, model);
        if (model->Status() < TournamentStatus::Result) co_await model->Completion();
        Send(TournamentEvent::COMPLETED, model);
        if (model->Status() < TournamentStatus::Fulfill) co_await model->Conclusion();
        Send(TournamentEvent::CONCLUDED, model);
    } catch (const Engine::Tasks::OperationCanceledException&) {
    } catch (...) {
        failure = std::current_exception();
    }
    OnProcessFinal();
    co_await model->Dispose();
    if (_model == model) _model.reset();
    if (failure) std::rethrow_exception(failure);
}

Engine::Tasks::Task<> TournamentController::Observe(std::shared_ptr<TournamentModel> model) {
    auto self = shared_from_this();
    const auto token = model->CancellationToken();
    while (!model->IsDisposed() && model->Status() <= TournamentStatus::Active) {
        if (model->Status() >= TournamentStatus::Active && model->IsExpired()) {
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

void TournamentController::Dispose() {
    if (auto model = _model) {
        model->Destroy();
        Send(TournamentEvent::DESTROYED, model);
    }
    OnDispose();
    Engine::Log::Info("[Tournament] " + (_config ? _config->Reference().AssetName() : std::string()) +
                      " controller is disposed!");
    _profile.reset();
    _config.reset();
    _params.reset();
}

}  // namespace Game::Tournaments
