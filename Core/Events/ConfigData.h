#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/Events/IDeclaresInterfaces.h"

namespace Core::Events {

// One entry of GenericConfigInstaller: a configuration asset and the simple names of the
// interfaces to bind it behind.
class ConfigData {
public:
    ConfigData() = default;
    ConfigData(std::shared_ptr<IDeclaresInterfaces> config, std::vector<std::string> interfaces = {})
        : _config(std::move(config)), _interfaces(std::move(interfaces)) {}

    const std::shared_ptr<IDeclaresInterfaces>& Config() const { return _config; }
    const std::vector<std::string>& Interfaces() const { return _interfaces; }
    // The simple names of the interfaces the asset's class declares (the editor's choice list).
    std::vector<std::string> AvailableInterfaces() const;
    bool NoInterfaces() const { return AvailableInterfaces().empty(); }

private:
    std::shared_ptr<IDeclaresInterfaces> _config;
    std::vector<std::string> _interfaces;
};

}  // namespace Core::Events
