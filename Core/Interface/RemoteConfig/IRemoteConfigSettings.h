#pragma once

#include <string>

#include "Core/Json/JsonPolymorphicBase.h"

namespace Core::Interface::RemoteConfig {

// A feature's configuration asset as seen without its configuration class.
class IRemoteConfigSettings {
public:
    virtual ~IRemoteConfigSettings() = default;

    // The key of the configuration among the manifest's parameters.
    virtual std::string Key() const = 0;
    // The configuration in force (remote value or defaults).
    virtual const Core::Json::JsonPolymorphicBase& Config() const = 0;
};

}  // namespace Core::Interface::RemoteConfig
