#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Core/Interface/Automation/IAutomationEnvironmentParameterizer.h"

namespace Core::Automation {

// Reads the automation parameters from "Args.json" in the data folder or, when that is
// missing or blank, from the built-in text resource "Args": the asset catalog's entry of
// address "Args" and kind "text", read from its file at once. The text is a JSON object;
// each top-level member is one parameter, its value kept as text (a string as its content,
// a number as its digits, a boolean as "True" or "False", an object or array as its JSON).
class AutomationEnvironmentParameterizerJson
    : public Core::Interface::Automation::IAutomationEnvironmentParameterizer {
public:
    static constexpr const char* FILE_PATH = "Args.json";
    static constexpr const char* Resource = "Args";
    static constexpr const char* ResourceType = "text";

    // The text of a built-in resource by name, or none.
    using ResourceReader = std::function<std::optional<std::string>(std::string_view name)>;

    AutomationEnvironmentParameterizerJson();
    explicit AutomationEnvironmentParameterizerJson(ResourceReader resources);

    // A text that is not a JSON object is logged as an error and gives no parameters.
    Parameters GetParameters() override;

    // The text to read; false when neither source holds a text that is not blank.
    bool TryLoad(std::string& text) const;

    // The catalog's "Args" resource as the default reader finds it.
    static std::optional<std::string> ReadCatalogResource(std::string_view name);

private:
    ResourceReader _resources;
};

}  // namespace Core::Automation
