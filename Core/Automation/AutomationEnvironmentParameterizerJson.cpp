/*
 * Turns a JSON text into a flat list of named texts for the automation environment. TryLoad picks
 * the text, a file in the data folder before the built-in resource, and GetParameters parses it
 * and converts each member with AsText. Nothing is cached, so a later call sees a changed file.
 */
#include "Core/Automation/AutomationEnvironmentParameterizerJson.h"

#include <exception>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Core/Json/Json.h"
#include "Core/Persistence/Persistence.h"
#include "Engine/Assets/AssetSystem.h"
#include "Engine/Device/Files.h"
#include "Engine/Log/Log.h"
#include "Engine/Text/TextUtil.h"

namespace Core::Automation {

namespace {

// Treats absent and blank text alike, so that either one leads on to the next source.
bool IsBlank(const std::optional<std::string>& text) {
    return !text || Engine::Text::IsBlank(*text);
}

std::string AsText(const nlohmann::ordered_json& value) {
    // Strings are handled apart because dump would keep their quotes. Everything else but booleans
    // goes through dump, so a null becomes the text "null".
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
    return value.dump();
}

}  // namespace

AutomationEnvironmentParameterizerJson::AutomationEnvironmentParameterizerJson()
    : _resources(&AutomationEnvironmentParameterizerJson::ReadCatalogResource) {}

// An empty function is replaced by the catalog reader, because calling it in TryLoad would throw.
AutomationEnvironmentParameterizerJson::AutomationEnvironmentParameterizerJson(ResourceReader resources)
    : _resources(resources ? std::move(resources) : ResourceReader(&ReadCatalogResource)) {}

std::optional<std::string> AutomationEnvironmentParameterizerJson::ReadCatalogResource(
    std::string_view name) {
    Engine::Assets::ResourceLocation location;
    if (!Engine::Assets::AssetSystem::Instance().Locate(std::string(name), ResourceType, location)) {
        return std::nullopt;
    }
    return Engine::Device::Files::ReadText(location.internalId);
}

// The resource is not read when the file has text. On failure the argument is left as it was.
bool AutomationEnvironmentParameterizerJson::TryLoad(std::string& text) const {
    std::optional<std::string> file = Core::Persistence::Persistence::Load(FILE_PATH);
    if (!IsBlank(file)) {
        text = std::move(*file);
        return true;
    }
    std::optional<std::string> resource = _resources(Resource);
    if (!IsBlank(resource)) {
        text = std::move(*resource);
        return true;
    }
    return false;
}

AutomationEnvironmentParameterizerJson::Parameters AutomationEnvironmentParameterizerJson::GetParameters() {
    Parameters parameters;
    std::string text;
    if (!TryLoad(text)) return parameters;
    try {
        const nlohmann::ordered_json document = Core::Json::Json::Deserialize(text);
        if (!document.is_object()) {
            // Valid JSON of another kind, such as an array, is thrown into the handler below, so
            // it is reported the same way as a syntax error.
            throw Core::Json::JsonException(
                fmt::format("Expected a JSON object, found {}", document.type_name()));
        }
        // The ordered document keeps the members as written, which sets the order in which they
        // are later logged.
        for (auto it = document.begin(); it != document.end(); ++it)
            parameters.emplace_back(it.key(), AsText(*it));
    } catch (const std::exception& error) {
        // The arguments may hold secrets: the error names the position, not the text.
        Engine::Log::Error(
            fmt::format("[Environment] The automation arguments are not a JSON object: {}", error.what()));
        // Gives all members or none, even if the error came after some were added.
        parameters.clear();
    }
    return parameters;
}

}  // namespace Core::Automation
