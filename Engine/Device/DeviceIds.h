#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

namespace Engine::Device {

// The device's user and vendor ids: random GUIDs made on the first read and kept in
// "device.json" of the data folder, so they stay the same across runs. They are not
// derived from any hardware or system id. A damaged file is set aside and logged, and
// new ids are made; an unreadable one gives ids for this run only, leaving the file as
// it is. Never empty. Thread-safe.
class DeviceIds {
public:
    static constexpr const char* FileName = "device.json";

    explicit DeviceIds(std::filesystem::path folder);

    // The process-wide ids, over DataFolder::Path() as it is at the first call.
    static const std::shared_ptr<DeviceIds>& Shared();

    std::string UserId();
    std::string VendorId();

    const std::filesystem::path& Folder() const { return _folder; }

private:
    void EnsureLoaded();

    std::filesystem::path _folder;
    std::mutex _mutex;
    bool _loaded = false;
    std::string _userId;
    std::string _vendorId;
};

}  // namespace Engine::Device
