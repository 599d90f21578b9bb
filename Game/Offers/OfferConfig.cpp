/*
 * Reads an offer config from JSON, writes it back, and makes the copy that a registration works
 * with. WithOverrides clones the asset, sets the id and then swaps in whole parts from the remote
 * configuration: Timing and Settings through OverridePart, the plain Balance and Visual through
 * Override.
 */
#include "Game/Offers/OfferConfig.h"

#include <nlohmann/json.hpp>

#include "Core/Interface/RemoteConfig/IRemoteConfigRepository.h"
#include "Core/Json/Json.h"
#include "Core/Json/JsonReader.h"
#include "Core/Json/JsonWriter.h"
#include "Engine/Log/Log.h"

namespace Game::Offers {

namespace {

template <class T>
void Override(const Core::Interface::RemoteConfig::IRemoteConfigRepository& remote, const std::string& key,
              T& part) {
    // Reading goes into a fresh T, so nothing missing from the override is filled in from the
    // configured part, and a failed read leaves that part untouched.
    T read;
    if (remote.TryGet(key, read)) part = std::move(read);
}

// A polymorphic part: an override without "__type" is read as the configured part's class.
template <class T, class Default>
void OverridePart(const Core::Interface::RemoteConfig::IRemoteConfigRepository& remote,
                  const std::string& key, std::shared_ptr<T>& part) {
    std::shared_ptr<T> read;
    const bool ran = remote.TryRead(key, [&](const Core::Json::JsonReader& reader) {
        const Core::Json::JsonClassInfo* configured = nullptr;
        // typeid of the dereferenced pointer gives the object's own class, not T. Only the class
        // is passed on, not the values: an override of just Duration 60 becomes a new object with
        // the class's defaults for the rest.
        if (const T* current = part.get()) configured = reader.Registry().FindByType(typeid(*current));
        read = ReadOfferPart<T, Default>(reader, configured);
    });
    if (!ran) return;
    if (!read) {
        Engine::Log::Warning("[Offer] The override " + key +
                             " names no known class; the part stays as configured");
        return;
    }
    part = std::move(read);
}

}  // namespace

std::shared_ptr<OfferConfig> OfferConfig::FromJson(std::string_view text) {
    const nlohmann::ordered_json document = Core::Json::Json::Deserialize(text);
    const Core::Json::JsonReader reader(document, Core::Json::Json::SETTINGS());
    return ReadOfferPart<OfferConfig>(reader);
}

std::string OfferConfig::ToJson() const {
    Core::Json::JsonWriter writer(Core::Json::Formatting::None, Core::Json::Json::SETTINGS());
    Core::Json::detail::WriteTagged(writer, *this);
    return writer.TakeText();
}

std::shared_ptr<OfferConfig> OfferConfig::WithOverrides(
    const std::string& id, const Core::Interface::RemoteConfig::IRemoteConfigRepository* remote) const {
    // The clone shares Timing and Settings with this config until an override replaces the
    // pointer, so neither may be edited in place here.
    auto config = Clone();
    config->Id = id;
    if (!remote) return config;
    OverridePart<OfferTiming, OfferTiming>(*remote, OverrideKey(id, "_timing"), config->Timing);
    OverridePart<OfferSettings, TriggerOfferSettings>(*remote, OverrideKey(id, "_settings"),
                                                      config->Settings);
    Override(*remote, OverrideKey(id, "_balance"), config->Balance);
    Override(*remote, OverrideKey(id, "_visual"), config->Visual);
    return config;
}

}  // namespace Game::Offers
