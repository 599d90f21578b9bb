#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

#include "Core/Interface/RemoteConfig/IRemoteConfigSettings.h"
#include "Core/RemoteConfig/RemoteConfig.h"

namespace Core::RemoteConfig {

// The class name without namespaces or template arguments ("OfferConfig").
std::string SimpleTypeName(const std::type_info& type);
// {"<key>": <config JSON>} indented, also put on the clipboard.
std::string SerializeParameterEntry(const std::string& key, const std::string& configJson);

// The configuration asset of one feature: its default configuration and the key under
// which the manifest's parameters may override it. Features read it like this, at start
// and on every "RemoteConfigEvent.UPDATE":
//
//     if (settings->Alter(repository->Get<std::shared_ptr<OfferConfig>>(settings->Key(), nullptr)))
//         settings->Apply();
//     const OfferConfig& config = settings->Config();
template <class T>
class RemoteConfigSettings : public Core::Interface::RemoteConfig::IRemoteConfigSettings {
public:
    RemoteConfigSettings() = default;
    explicit RemoteConfigSettings(T config) : _config(std::move(config)) {}

    // The simple class name of T; subclasses append ":" and an id or a fixed suffix.
    std::string Key() const override { return SimpleTypeName(typeid(T)); }

    // The remote value in force, else the defaults.
    const T& Config() const override { return _config.Get(); }

    // Offers the value; true when an update is pending.
    bool Alter(std::shared_ptr<T> config) {
        _config.Set(std::move(config));
        return _config.Pending();
    }

    void Apply() { _config.Apply(); }

    // The default configuration as kept in the asset (the JSON layer reads it here).
    T& Defaults() { return _config; }
    const T& Defaults() const { return _config; }

    // The asset's JSON form: {"_config": {...}}. Loading it refreshes the default
    // configuration's digest, as the engine's callback does after it fills an asset.
    template <class V>
    void Describe(V& v) {
        v("_config", _config);
        if constexpr (V::IsReading) _config.OnAfterDeserialize();
    }

    // Authoring aid: puts one entry of the manifest's "parameters" for this configuration,
    // {"<Key>": <config>} indented, on the clipboard, and returns it.
    std::string SerializeSettings() const {
        return SerializeParameterEntry(Key(), Core::Json::Json::Serialize(_config));
    }

private:
    T _config;
};

}  // namespace Core::RemoteConfig
