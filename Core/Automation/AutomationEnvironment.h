#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/Interface/Automation/IAutomationEnvironment.h"
#include "Core/Interface/Automation/IAutomationEnvironmentParameterizer.h"
#include "Engine/Container/IInitializable.h"
#include "Engine/Container/IInjectable.h"

namespace Core::Quorrel {
class ServerConfig;
}

namespace Core::Automation {

// The parameters of an automated run, gathered from every parameterizer when the container
// initialises its services and again on "ApplicationEventSignal.RESTART" (after every other
// handler). A key keeps the first value seen; later sources and later gatherings only add
// keys. Each new parameter is logged as "[Environment] key: value", secrets masked. A
// server environment named by "environment" is applied without override, so a choice the
// device has stored wins.
class AutomationEnvironment : public Core::Interface::Automation::IAutomationEnvironment,
                              public Engine::Container::IInitializable,
                              public Engine::Container::IInjectable,
                              public Core::Events::HandlesEvents<AutomationEnvironment> {
public:
    // Parameterizers bound for the automation environment carry this id.
    static constexpr const char* ParameterizerId = "AutomationEnvironment";

    using Parameterizers =
        std::vector<std::shared_ptr<Core::Interface::Automation::IAutomationEnvironmentParameterizer>>;

    AutomationEnvironment() = default;
    AutomationEnvironment(Parameterizers parameterizers,
                          std::shared_ptr<Core::Quorrel::ServerConfig> serverConfig)
        : _parameterizers(std::move(parameterizers)), _serverConfig(std::move(serverConfig)) {}

    void Inject(Engine::Container::Injector& injector) override;
    void Initialize() override;

    std::string GetString(std::string_view key, std::string_view defaultValue) const override;
    bool GetBool(std::string_view key, bool defaultValue) const override;
    int GetInt(std::string_view key, int defaultValue) const override;

    const Core::Interface::Automation::IAutomationEnvironmentParameterizer::Parameters& Parameters() const {
        return _parameters;
    }

    static void DeclareHandlers(Core::Events::HandlerTable<AutomationEnvironment>& table);

private:
    const std::string* Find(std::string_view key) const;

    Parameterizers _parameterizers;
    std::shared_ptr<Core::Quorrel::ServerConfig> _serverConfig;
    Core::Interface::Automation::IAutomationEnvironmentParameterizer::Parameters _parameters;
};

}  // namespace Core::Automation
