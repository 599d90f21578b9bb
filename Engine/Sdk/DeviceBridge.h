#pragma once

// Device bridge.
// The real SDK: the engine's bridge to the phone's OS: the telephony device id, the
// secure ANDROID_ID setting, the engine's device unique identifier, the fields of the OS
// version class (base OS, codename, incremental, preview SDK, release, SDK, SDK level,
// security patch), and calls into the maker's native utility (renaming thread groups).
// The stand-in: a desktop has no telephony and no secure setting (both none); the unique
// identifier is a hash of the machine id (so the raw id never leaves this class), else of
// the host and user names; the OS fields come from uname; RenameThreads does nothing and
// records its call.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Device/OsVersionInfo.h"

namespace Engine::Sdk {

class DeviceBridge {
public:
    DeviceBridge();
    DeviceBridge(const DeviceBridge&) = delete;
    DeviceBridge& operator=(const DeviceBridge&) = delete;

    const std::optional<std::string>& TelephonyDeviceId() const { return _telephonyId; }
    const std::optional<std::string>& SecureAndroidId() const { return _androidId; }
    // 32 lowercase hex digits, stable on this machine; never empty.
    const std::string& DeviceUniqueIdentifier() const { return _uniqueId; }
    const ::Engine::Device::OsVersionInfo& OsVersion() const { return _os; }
    // "Linux x86_64" style model text.
    const std::string& DeviceModel() const { return _model; }

    void RenameThreads(std::string group, std::string name);
    const std::vector<std::pair<std::string, std::string>>& RenameThreadsCalls() const { return _renames; }

    // Script (tests): what a phone would answer.
    void ScriptTelephonyDeviceId(std::optional<std::string> id) { _telephonyId = std::move(id); }
    void ScriptSecureAndroidId(std::optional<std::string> id) { _androidId = std::move(id); }
    void ScriptDeviceUniqueIdentifier(std::string id) { _uniqueId = std::move(id); }
    void ScriptOsVersion(::Engine::Device::OsVersionInfo os) { _os = std::move(os); }

private:
    std::optional<std::string> _telephonyId;
    std::optional<std::string> _androidId;
    std::string _uniqueId;
    ::Engine::Device::OsVersionInfo _os;
    std::string _model;
    std::vector<std::pair<std::string, std::string>> _renames;
};

}  // namespace Engine::Sdk
