#pragma once

#include <cstdint>
#include <string>

#include "Core/Common/Device/DeviceSources.h"

namespace Core::Common {

// Facts of the device and the build target: platform, identifiers, versions, OS, network.
// Thread-safe.
class Device {
public:
    static constexpr const char* ANDROID = "Android";
    static constexpr const char* IOS = "iOS";
    static constexpr const char* AMAZON = "Amazon";
    static constexpr const char* WIN = "StandaloneWindows64";
    static constexpr const char* MAC = "StandaloneOSX";
    static constexpr const char* LNX = "StandaloneLinux";
    static constexpr const char* WSA = "WSAPlayer";
    static constexpr const char* WEB = "WebGL";
    static constexpr const char* UNDEFINED = "undefined";

    // The platform the build was made for: the desktop stands in for the phone build.
    static std::string Platform() { return ANDROID; }

    static bool Android() { return Platform() == ANDROID; }
    static bool Ios() { return Platform() == IOS; }
    static bool Amazon() { return Platform() == AMAZON; }
    static bool WindowsUniversal() { return Platform() == WSA; }
    static bool WebGL() { return Platform() == WEB; }
    static bool Mobile() { return IsMobile(Platform()); }
    static bool Standalone() { return IsStandalone(Platform()); }
    static constexpr bool Editor() { return false; }

    static bool IsMobile(const std::string& platform) {
        return platform == ANDROID || platform == IOS || platform == AMAZON;
    }
    static bool IsStandalone(const std::string& platform) {
        return platform == WIN || platform == MAC || platform == LNX || platform == WSA;
    }

    // Copied from BuildConstants on the first use of any of them.
    static std::string AppCode();
    static std::string Version();
    static std::int32_t VersionCode();

    // The engine's device unique identifier, read once and cached. Never empty.
    static std::string UserID();
    // Read once and cached: the telephony device id, else the secure ANDROID_ID setting, else
    // UserID. A failure of the telephony query counts as no value; a failure reading the
    // secure setting is thrown (and nothing is cached).
    static std::string VendorID();

    // Empty until the attribution bridge sets them.
    static std::string AttributionID();
    static void SetAttributionID(std::string id);
    static std::string AdvertID();
    static void SetAdvertID(std::string id);

    // "Android {RELEASE} ({SDK_INT})".
    static std::string OperatingSystem() { return DeviceInfo::OS(); }

    // Any internet reachability the platform reports, read at each call.
    static bool IsNetworkReachable();

    // The static fields of the platform's OS version class.
    class DeviceInfo {
    public:
        static std::string BASE_OS();
        static std::string CODENAME();
        static std::string INCREMENTAL();
        static int PREVIEW_SDK_INT();
        static std::string RELEASE();
        static std::string SDK();
        static int SDK_INT();
        static std::string SECURITY_PATCH();
        // "Android {RELEASE} ({SDK_INT})".
        static std::string OS();
    };

    // Replaces where the identifiers and OS facts come from (empty functions keep the
    // platform's) and forgets every cached value, the build values included.
    static void SetSources(DeviceSources sources);
    // Back to the platform's sources with every cached value forgotten, and the attribution
    // and advertising ids emptied (tests).
    static void Reset();
};

}  // namespace Core::Common
