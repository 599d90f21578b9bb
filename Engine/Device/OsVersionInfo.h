#pragma once

#include <string>

namespace Engine::Device {

// The fields of the phone OS's version class (base OS, codename, incremental, preview SDK,
// release, SDK, SDK level, security patch), with the values a release build reports when a
// field is missing.
struct OsVersionInfo {
    std::string baseOs;
    std::string codename = "REL";
    std::string incremental;
    int previewSdkInt = 0;
    std::string release;
    std::string sdk = "0";
    int sdkInt = 0;
    std::string securityPatch;
};

}  // namespace Engine::Device
