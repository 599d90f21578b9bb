/*
 * Gives each initialization its own cancellation source, linked to the caller's token and to the
 * module's destroy source. Starting another initialization or destroying the module cancels the
 * one before, so two never hold a live token at once.
 */
#include "Core/UI/Injection/UIModule.h"

#include "Engine/Log/Log.h"
#include "Engine/Text/TextUtil.h"

namespace Core::UI {

using Engine::Tasks::CancellationToken;
using Engine::Tasks::CancellationTokenSource;
using Engine::Tasks::Task;

UIModule<void>::~UIModule() {
    if (_cancellation) _cancellation->Dispose();
    _destroy->Dispose();
}

std::string UIModule<void>::RuntimeKey() const {
    if (!_assetKey.empty()) return _assetKey;
    std::string type = Engine::Text::TypeName(typeid(*this));
    Engine::Log::Error("[UIModule] AssetKey is not defined, using type name " + type);
    return type;
}

CancellationToken UIModule<void>::DestroyCancellationToken() const {
    return _cancellation ? _cancellation->Token() : CancellationToken{};
}

Task<> UIModule<void>::Initialize(std::shared_ptr<Core::Interface::UI::IUIModuleInjection>,
                                  CancellationToken token) {
    // Ends the earlier work before its source is overwritten; afterwards nothing could cancel it.
    EndInitialization();
    _cancellation = CancellationTokenSource::CreateLinkedTokenSource(token, _destroy->Token());
    return OnInitialize(_cancellation->Token());
}

Task<> UIModule<void>::OnInitialize(CancellationToken) {
    return Engine::Tasks::CompletedTask();
}

void UIModule<void>::OnDestroy() {
    EndInitialization();
    _destroy->Cancel();
    // Called last, so a derived class cleans up when its running work has already been told to
    // stop.
    OnDestroyed();
}

void UIModule<void>::EndInitialization() {
    if (!_cancellation) return;
    // Moved out before cancelling, so a callback that leads back here finds no current source and
    // returns at once.
    auto previous = std::move(_cancellation);
    previous->Cancel();
    previous->Dispose();
}

}  // namespace Core::UI
