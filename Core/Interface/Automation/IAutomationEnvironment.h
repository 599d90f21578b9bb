#pragma once

#include <string>
#include <string_view>

namespace Core::Interface::Automation {

// The parameters of an automated test run (admin builds only; elsewhere nothing is bound,
// so readers inject it optionally).
class IAutomationEnvironment {
public:
    virtual ~IAutomationEnvironment() = default;

    // The parameter's text, or the default when the key is absent.
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) const = 0;
    // "true" or "false" in any letter case, blanks around allowed; else the default.
    virtual bool GetBool(std::string_view key, bool defaultValue) const = 0;
    // A 32-bit integer with an optional sign, blanks around allowed; else the default.
    virtual int GetInt(std::string_view key, int defaultValue) const = 0;
};

}  // namespace Core::Interface::Automation
