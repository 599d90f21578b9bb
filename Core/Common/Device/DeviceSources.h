#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Core::Common {

// The fields of the platform's OS version class.
struct DeviceOsVersion {
    std::string baseOs;
    std::string codename = "REL";
    std::string incremental;
    int previewSdkInt = 0;
    std::string release;
    std::string sdk = "0";
    int sdkInt = 0;
    std::string securityPatch;
};

// Where Device reads the platform's identifiers and OS facts. An empty function stands for
// the platform's own answer (DeviceSources::Platform()).
struct DeviceSources {
    // The telephony service's device id; a throw counts as no value.
    std::function<std::optional<std::string>()> telephonyDeviceId;
    // The secure ANDROID_ID setting; a throw reaches the caller of Device::VendorID.
    std::function<std::optional<std::string>()> secureAndroidId;
    // The engine's device unique identifier; never empty.
    std::function<std::string()> deviceUniqueIdentifier;
    std::function<DeviceOsVersion()> osVersion;

    // This desktop's answers: no telephony and no secure setting, the engine's persisted user
    // id as the unique identifier, the kernel release as the OS release.
    static DeviceSources Platform();
};

}  // namespace Core::Common
