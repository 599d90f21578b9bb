/*
 * Collects key and value pairs from several sources into one list and answers typed questions
 * about it. Initialize fills the list; the getters look a key up through Find, convert its text on
 * each call and fall back to the caller's default. Nothing is converted or rejected while
 * gathering, so a malformed value shows up only as the default.
 */
#include "Core/Automation/AutomationEnvironment.h"

#include <charconv>
#include <climits>
#include <exception>

#include <fmt/format.h>

#include "Core/Events/ApplicationEventSignal.h"
#include "Core/Interface/Automation/AutomationParameters.h"
#include "Core/Quorrel/Environment.h"
#include "Core/Quorrel/LogRedaction.h"
#include "Core/Quorrel/ServerConfig.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Engine/Text/TextUtil.h"

namespace Core::Automation {

namespace {

using Engine::Text::EqualsIgnoreCase;
using Engine::Text::Trim;

}  // namespace

void AutomationEnvironment::Inject(Engine::Container::Injector& injector) {
    _parameterizers =
        injector.GetAll<Core::Interface::Automation::IAutomationEnvironmentParameterizer>(ParameterizerId);
    // The server configuration is optional: without one, Initialize still gathers the parameters
    // and skips the last step.
    _serverConfig = injector.TryGet<Core::Quorrel::ServerConfig>();
}

void AutomationEnvironment::DeclareHandlers(Core::Events::HandlerTable<AutomationEnvironment>& table) {
    // A restart runs the same method as the start, so Initialize has to stay repeatable.
    table.On(Core::Events::ApplicationEventSignal::RESTART, &AutomationEnvironment::Initialize, INT_MAX);
}

void AutomationEnvironment::Initialize() {
    for (const auto& parameterizer : _parameterizers) {
        if (!parameterizer) continue;
        for (auto& [key, value] : parameterizer->GetParameters()) {
            // Also skips a key that a single source lists twice, and keeps known keys from being
            // logged again on a restart.
            if (Find(key)) continue;
            Engine::Log::Info(
                fmt::format("[Environment] {}: {}", key, Core::Quorrel::LogRedaction::Value(key, value)));
            _parameters.emplace_back(key, value);
        }
    }
    // Looked up after the gathering, since adding to the list could invalidate the pointer.
    const std::string* environment = Find(Core::Interface::Automation::AutomationParameters::ENVIRONMENT);
    Core::Quorrel::Environment parsed{};
    if (environment && _serverConfig && Core::Quorrel::TryParseEnvironment(*environment, parsed)) {
        _serverConfig->Set(parsed, false);
    }
}

// Compares keys exactly, including case. The pointer leads into the list, so it must not be kept
// across another Initialize.
const std::string* AutomationEnvironment::Find(std::string_view key) const {
    for (const auto& [name, value] : _parameters) {
        if (name == key) return &value;
    }
    return nullptr;
}

std::string AutomationEnvironment::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* value = Find(key);
    return value ? *value : std::string(defaultValue);
}

// Accepts just the two words, in any case and with blanks around them. A value such as "1" gives
// the default.
bool AutomationEnvironment::GetBool(std::string_view key, bool defaultValue) const {
    const std::string* value = Find(key);
    if (!value) return defaultValue;
    const std::string_view text = Trim(*value);
    if (EqualsIgnoreCase(text, "true")) return true;
    if (EqualsIgnoreCase(text, "false")) return false;
    return defaultValue;
}

int AutomationEnvironment::GetInt(std::string_view key, int defaultValue) const {
    const std::string* value = Find(key);
    if (!value) return defaultValue;
    std::string_view text = Trim(*value);
    // from_chars accepts no plus sign, so one is removed: "+4" reads as 4. In "+-3" it stays,
    // which makes the text invalid instead of reading it as -3.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    int parsed = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // The whole text has to be used up: "4x" stops at the x and gives the default, as does a
    // number too large for an int.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return defaultValue;
    return parsed;
}

}  // namespace Core::Automation
