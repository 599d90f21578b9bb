/*
 * Derives a configuration's short class name and builds the text of one manifest entry, as plain
 * functions outside the settings template.
 */
#include "Core/RemoteConfig/RemoteConfigSettings.h"

#include <nlohmann/json.hpp>

#include "Core/Json/JsonTypeName.h"
#include "Engine/Device/Clipboard.h"

namespace Core::RemoteConfig {

std::string SimpleTypeName(const std::type_info& type) {
    const std::string full = Core::Json::JsonTypeName::Of(type);
    // Cut template arguments, then namespaces.
    std::string name = full.substr(0, full.find('<'));
    // Template arguments had to go first, as they may hold "::" themselves: A::B<C::D> becomes
    // A::B, then B.
    const std::size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

std::string SerializeParameterEntry(const std::string& key, const std::string& configJson) {
    nlohmann::ordered_json entry = nlohmann::ordered_json::object();
    // Parsing first nests the configuration as an object instead of an escaped string.
    entry[key] = Core::Json::Json::Deserialize(configJson);
    std::string text = entry.dump(2);
    Engine::Device::Clipboard::SetText(text);
    return text;
}

}  // namespace Core::RemoteConfig
