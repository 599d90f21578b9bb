#pragma once

#include <memory>
#include <string>

#include "Core/Common/Base/ArgumentException.h"
#include "Core/Interface/UI/IUIModule.h"
#include "Core/Interface/UI/IUIModuleInjection.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/CancellationTokenSource.h"
#include "Engine/Tasks/Task.h"

namespace Core::UI {

template <class T = void>
class UIModule;

// Base of the views a UIModuleInjector puts into a host's roots. Each Initialize cancels the
// work of the previous one: DestroyCancellationToken is cancelled when the module is
// initialized again, destroyed, or when the token given to Initialize is cancelled.
template <>
class UIModule<void> : public Engine::Scene::Component, public Core::Interface::UI::IUIModule {
public:
    ~UIModule() override;

    // The key under which a module placed in a root with its view is pooled.
    const std::string& AssetKey() const { return _assetKey; }
    void SetAssetKey(std::string key) { _assetKey = std::move(key); }
    // AssetKey, or (logged as an error) the module's type name when it is empty.
    std::string RuntimeKey() const;

    const std::string& InstanceID() const override { return _instanceID; }
    void SetInstanceID(std::string id) { _instanceID = std::move(id); }
    int Order() const { return _order; }
    void SetOrder(int order) { _order = order; }

    // The token of the current initialization; a token that is never cancelled before it.
    Engine::Tasks::CancellationToken DestroyCancellationToken() const;

    virtual Engine::Tasks::Task<> Initialize(
        std::shared_ptr<Core::Interface::UI::IUIModuleInjection> injection,
        Engine::Tasks::CancellationToken token = {});

protected:
    virtual Engine::Tasks::Task<> OnInitialize(Engine::Tasks::CancellationToken token);
    void OnDestroy() override;
    virtual void OnDestroyed() {}

private:
    void EndInitialization();

    std::string _assetKey;
    std::string _instanceID;
    int _order = 0;
    std::shared_ptr<Engine::Tasks::CancellationTokenSource> _cancellation;
    // Cancelled by the destroy step: the component's own destroy token.
    std::shared_ptr<Engine::Tasks::CancellationTokenSource> _destroy =
        std::make_shared<Engine::Tasks::CancellationTokenSource>();
};

// A module that takes injections of type T (a feature's own injection class).
template <class T>
class UIModule : public UIModule<> {
public:
    const std::shared_ptr<T>& Injection() const { return _injection; }

    // Throws ArgumentException "Invalid argument type" for an injection that is not a T.
    Engine::Tasks::Task<> Initialize(std::shared_ptr<Core::Interface::UI::IUIModuleInjection> injection,
                                     Engine::Tasks::CancellationToken token = {}) override {
        auto typed = std::dynamic_pointer_cast<T>(injection);
        if (!typed) throw Core::Common::ArgumentException("Invalid argument type", "injection");
        _injection = std::move(typed);
        return UIModule<>::Initialize(std::move(injection), std::move(token));
    }

protected:
    void OnDestroy() override {
        UIModule<>::OnDestroy();
        _injection.reset();
    }

private:
    std::shared_ptr<T> _injection;
};

}  // namespace Core::UI
