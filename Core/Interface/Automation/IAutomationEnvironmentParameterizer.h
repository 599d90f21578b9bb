#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Core::Interface::Automation {

// A source of automation parameters: text keys to text values, in the source's order.
class IAutomationEnvironmentParameterizer {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    virtual ~IAutomationEnvironmentParameterizer() = default;
    virtual Parameters GetParameters() = 0;
};

}  // namespace Core::Interface::Automation
