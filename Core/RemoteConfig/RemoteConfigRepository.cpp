/*
 * Looks up one manifest parameter by key and hands it to the caller's callback, turning a miss or
 * a failed conversion into false. Inject supplies the dispatcher and the manifest source, and the
 * handler table routes the manifest signal to OnManifestUpdate, which sends the signal that
 * features listen for.
 */
#include "Core/RemoteConfig/RemoteConfigRepository.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "Core/Events/ManifestEventSignal.h"
#include "Core/Events/SignalEvent.h"
#include "Core/Json/Json.h"
#include "Core/Json/JsonDocument.h"
#include "Core/RemoteConfig/RemoteConfigEvent.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"

namespace Core::RemoteConfig {

void RemoteConfigRepository::Inject(Engine::Container::Injector& injector) {
    _dispatcher = injector.Get<Core::Events::EventDispatcher>();
    _manifest = injector.Get<Core::Interface::Quorrel::IManifestParameters>();
}

void RemoteConfigRepository::DeclareHandlers(Core::Events::HandlerTable<RemoteConfigRepository>& table) {
    table.On(Core::Events::ManifestEventSignal::UPDATE, &RemoteConfigRepository::OnManifestUpdate);
}

bool RemoteConfigRepository::TryRead(std::string_view key, const ValueReader& read) const {
    if (key.empty() || !_manifest) return false;
    const nlohmann::ordered_json* value = _manifest->FindParameter(key);
    // A JSON null passes this test and reaches the callback, so a key set to null reads as
    // present.
    if (!value || value->is_array() || value->is_discarded()) return false;
    try {
        // Outside documents are depth-checked before they are copied; a manifest value is
        // part of one that was, but it may have been built by hand.
        const Core::Json::JsonSettings& settings = Core::Json::Json::SETTINGS();
        Core::Json::JsonDocument::CheckDepth(*value, settings.MaxDepth);
        const Core::Json::JsonReader reader(*value, settings);
        // The callback may throw, for example when "gold" is read as an int; the catch below logs
        // that and reports false.
        read(reader);
        return true;
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what());
        return false;
    }
}

void RemoteConfigRepository::OnManifestUpdate() {
    // Without a dispatcher, reads still work and nothing is announced.
    if (!_dispatcher) return;
    Core::Events::SignalEvent update(RemoteConfigEvent::UPDATE);
    _dispatcher->Dispatch(update);
}

}  // namespace Core::RemoteConfig
