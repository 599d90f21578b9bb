#include "Engine/Device/DeviceIds.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Engine/Device/DataFolder.h"
#include "Engine/Device/Files.h"
#include "Engine/Log/Log.h"
#include "Engine/Random/Guid.h"
#include "Engine/Text/TextUtil.h"

namespace Engine::Device {
namespace {

std::string ReadId(const nlohmann::json& document, const char* key) {
    auto it = document.find(key);
    if (it == document.end() || !it->is_string()) return {};
    std::string id = it->get<std::string>();
    return Engine::Text::IsBlank(id) ? std::string() : id;
}

}  // namespace

DeviceIds::DeviceIds(std::filesystem::path folder) : _folder(std::move(folder)) {}

const std::shared_ptr<DeviceIds>& DeviceIds::Shared() {
    static const std::shared_ptr<DeviceIds> shared = std::make_shared<DeviceIds>(DataFolder::Path());
    return shared;
}

std::string DeviceIds::UserId() {
    std::lock_guard lock(_mutex);
    EnsureLoaded();
    return _userId;
}

std::string DeviceIds::VendorId() {
    std::lock_guard lock(_mutex);
    EnsureLoaded();
    return _vendorId;
}

void DeviceIds::EnsureLoaded() {
    if (_loaded) return;
    _loaded = true;
    const std::filesystem::path path = _folder / FileName;
    bool writable = true;

    FileLoad load = Files::Load(path);
    if (load.status == LoadStatus::Failed) {
        Engine::Log::Error(fmt::format("[Device] Cannot read device ids: {}", load.error));
        writable = false;
    } else if (load) {
        nlohmann::json document = nlohmann::json::parse(load.data, nullptr, false);
        if (document.is_object()) {
            _userId = ReadId(document, "userId");
            _vendorId = ReadId(document, "vendorId");
        } else {
            const auto aside = Files::SetAside(path);
            Engine::Log::Error(fmt::format("[Device] Damaged device ids file kept as {}",
                                           aside ? aside->string() : std::string("(could not move it)")));
            writable = aside.has_value();
        }
    }

    const bool complete = !_userId.empty() && !_vendorId.empty();
    if (_userId.empty()) _userId = Engine::Random::NewGuid();
    if (_vendorId.empty()) _vendorId = Engine::Random::NewGuid();
    if (complete || !writable) return;

    const nlohmann::json document = {{"userId", _userId}, {"vendorId", _vendorId}};
    if (FileResult saved =
            Files::Save(path, document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
        !saved) {
        Engine::Log::Error(fmt::format("[Device] Cannot save device ids: {}", saved.error));
    }
}

}  // namespace Engine::Device
