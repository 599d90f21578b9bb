#include "Game/Battlepass/BattlepassController.h"

#include <exception>

#include "Core/Events/EventDispatcher.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Engine/Tasks/Awaitables.h"
#include "Engine/Tasks/OperationCanceledException.h"
#include "Game/Battlepass/BattlepassConfig.h"
#include "Game/Battlepass/BattlepassEvent.h"
#include "Game/Battlepass/BattlepassFactory.h"
#include "Game/Battlepass/BattlepassModel.h"

namespace Game::Battlepass {

BattlepassController::BattlepassController(std::shared_ptr<BattlepassProfile> profile,
                                           std::shared_ptr<BattlepassConfig> config,
                                           std::shared_ptr<BattlepassParams> params)
    : _profile(std::move(profile)),
      _config(std::move(config)),
      _params(params ? params : BattlepassParams::DEFAULT()) {}

void BattlepassController::Inject(Engine::Container::Injector& injector) {
    Set(injector.TryGet<Core::Events::EventDispatcher>(), injector.TryGet<BattlepassFactory>());
}

void BattlepassController::Set(std::shared_ptr<Core::Events::EventDispatcher> dispatcher,
                               std::shared_ptr<BattlepassFactory> factory) {
    _dispatcher = std::move(dispatcher);
    _factory = std::move(factory);
}

void BattlepassController::Initialize() {
    Restore();
    OnInstall();
}

void BattlepassController::Restore() {
    if (!_profile || !_config) return;
    for (const auto& record : _profile->Battlepass()) {
        if (record && record->Reference() == _config->Reference() &&
            record->Status() < BattlepassStatus::Fulfill) {
            Produce(record);
            return;
        }
    }
}

std::shared_ptr<BattlepassModel> BattlepassController::Produce(std::shared_ptr<BattlepassRecord> record) {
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
    if (created) model->OnProduce();
    OnProduce(created);
    return _model;
}

void BattlepassController::Activate() {
    if (_model && _model->Status() == BattlepassStatus::Unknown) _model->Activate();
}

void BattlepassController::Display() {
    if (_model && _model->Status() <= BattlepassStatus::Result) _model->Display();
}

void BattlepassController::Send(const char* type, const std::shared_ptr<BattlepassModel>& model) {
    if (_dispatcher) _dispatcher->Dispatch(BattlepassEvent(type, model));
}

Engine::Tasks::Task<> BattlepassController::Process(std::shared_ptr<BattlepassModel> model) {
    auto self = shared_from_this();
    _model = model;
    OnProcessStart();
    std::exception_ptr failure;
    try {
        Send(BattlepassEvent::INSTANCED, model);
        if (model->Status() < BattlepassStatus::Active) co_await model->Activation();
        // A pass completed before it ran moves on without having been active.
        if (model->Record()->IsActivated()) Send(BattlepassEvent::ACTIVATED, model);
        if (model->Status() < BattlepassStatus::Result) co_await model->Completion();
        Send(BattlepassEvent::COMPLETED, model);
        if (model->Status() < BattlepassStatus::Fulfill) co_await model->Conclusion();
        Send(BattlepassEvent::CONCLUDED, model);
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

Engine::Tasks::Task<> BattlepassController::Observe(std::shared_ptr<BattlepassModel> model) {
    auto self = shared_from_this();
    const auto token = model->CancellationToken();
    while (!model->IsDisposed() && model->Status() <= BattlepassStatus::Active) {
        if (model->Status() >= BattlepassStatus::Active && model->IsExpired()) {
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

void BattlepassController::Dispose() {
    if (auto model = _model) {
        model->Destroy();
        Send(BattlepassEvent::DESTROYED, model);
    }
    OnDispose();
    Engine::Log::Info("[Battlepass] " + (_config ? _config->Reference().AssetName() : std::string()) +
                      " controller is disposed!");
    _profile.reset();
    _config.reset();
    _params.reset();
}

}  // namespace Game::Battlepass
