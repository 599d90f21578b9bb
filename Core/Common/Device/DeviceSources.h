#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Engine/Device/OsVersionInfo.h"

namespace Core::Common {

// Where Device reads the platform's identifiers and OS facts. An empty function stands for
// the platform's own answer (DeviceSources::Platform()).
struct DeviceSources {
    // The telephony service's device id; a throw counts as no value.
    std::function<std::optional<std::string>()> telephonyDeviceId;
    // The secure ANDROID_ID setting; a throw reaches the caller of Device::VendorID.
    std::function<std::optional<std::string>()> secureAndroidId;
    // The engine's device unique identifier; never empty.
    std::function<std::string()> deviceUniqueIdentifier;
    std::function<::Engine::Device::OsVersionInfo()> osVersion;

    // This desktop's answers: no telephony and no secure setting, the engine's persisted user
    // id as the unique identifier, the kernel release as the OS release.
    static DeviceSources Platform();
};

}  // namespace Core::Common
