/*
 * Creates profiles, finds or makes their records and gathers the parameters that describe a
 * player. Header values may be absent after reading, so the seed and the user id are filled in
 * when first asked for. Records are looked up by the polymorph key of their class and checked for
 * the exact class, so a caller gets either the stored record or a new one that has been put in its
 * place.
 */
#include "Core/Profile/Profile.h"

#include <limits>

#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "Core/Common/Base/MathAlgorithms.h"
#include "Core/Common/Device/Device.h"
#include "Core/Common/Time/TimeMachine.h"
#include "Core/Interface/Profile/IProfileParameterProvider.h"
#include "Core/Json/JsonPolymorphBuilder.h"
#include "Core/Json/JsonTypeName.h"
#include "Engine/Device/SystemInfo.h"
#include "Engine/Log/Log.h"
#include "Engine/Random/Random.h"
#include "Engine/Text/TextUtil.h"

namespace Core::Profile {
namespace {

using Engine::Text::IsBlank;

std::string NewSeed() {
    return std::to_string(Core::Common::MathAlgorithms::NextInt64(*Engine::Random::Shared()));
}

}  // namespace

Profile::Profile(std::string id) : Profile(std::move(id), Core::Common::TimeMachine::NowUnixSeconds(true)) {}

// _currentVersion copies _installVersion, which works because members are initialized in the order
// of their declaration and _installVersion is declared first.
Profile::Profile(std::string id, std::int64_t timestamp)
    : _userSeed(NewSeed()),
      _userID(std::move(id)),
      _installVersion(Core::Json::Version::TryParse(Core::Common::Device::Version())),
      _currentVersion(_installVersion),
      _timestamp(timestamp) {}

const std::string& Profile::UserSeed() {
    if (!_userSeed) _userSeed = NewSeed();
    return *_userSeed;
}

const std::string& Profile::UserID() {
    if (!_userID || IsBlank(*_userID)) {
        // The replacement is kept, so later calls find it and log nothing, unless the device id is
        // blank too.
        _userID = Core::Common::Device::UserID();
        Engine::Log::Error("[Profile] User ID is EMPTY");
    }
    return *_userID;
}

std::shared_ptr<Profile::ProfileRecord> Profile::GetRecord(const std::type_info& type, RecordFactory create) {
    const std::string key = Core::Json::JsonPolymorphBuilder::GetTarget(type);
    if (key.empty()) {
        throw std::logic_error(fmt::format("[Profile] {0} has no polymorph key: register the record class",
                                           Core::Json::JsonTypeName::Of(type)));
    }
    std::shared_ptr<ProfileRecord> record;
    // A key stored with a null record counts as absent and gets a new record.
    if (_records.TryGetValue(key, record) && record) {
        const ProfileRecord& stored = *record;
        // typeid on the reference gives the record's dynamic class, and the comparison is exact: a
        // record of a derived class is replaced as well.
        if (typeid(stored) == type) return record;
        // A record of another class under this class's key (a file edited by hand or by
        // another build) reads as an unreadable record does: a new one takes its place.
        Engine::Log::Error(fmt::format("[Profile] The record under {0} is a {1}; a new one replaces it", key,
                                       Core::Json::JsonTypeName::Of(typeid(stored))));
    }
    record = create();
    _records.Set(key, record);
    return record;
}

std::int64_t Profile::SecondsSinceInstall(std::int64_t now) const {
    // The stored timestamp is read from the file as it stands: a damaged one must not
    // overflow, so the span saturates.
    std::int64_t span = 0;
    // With now at 1700000000 and a timestamp at the lowest 64-bit value, the true difference is
    // too large, so the result is the maximum. A positive timestamp can overflow only against a
    // negative now, which gives the minimum.
    if (__builtin_sub_overflow(now, _timestamp, &span)) {
        return _timestamp < 0 ? std::numeric_limits<std::int64_t>::max()
                              : std::numeric_limits<std::int64_t>::min();
    }
    return span;
}

// Not const, because UserID may have to fill in the id.
Core::Interface::Profile::ProfileParameters Profile::Parameters() {
    using Core::Common::PropertyValue;
    const std::int64_t now = Core::Common::TimeMachine::NowUnixSeconds(true);
    Core::Interface::Profile::ProfileParameters parameters{
        {"user_id", PropertyValue(UserID())},
        {"platform", PropertyValue(Core::Common::Device::Platform())},
        {"device_os", PropertyValue(Core::Common::Device::OperatingSystem())},
        {"device_model", PropertyValue(Engine::Device::SystemInfo::Model())},
        {"device_name", PropertyValue(Engine::Device::SystemInfo::DeviceName())},
        {"install_version", PropertyValue(InstallVersion().ToString())},
        {"current_version", PropertyValue(CurrentVersion().ToString())},
        {"install_timestamp", PropertyValue(_timestamp)},
        {"install_real_time", PropertyValue(SecondsSinceInstall(now))},
        {"install_game_time", PropertyValue(_timespend)},
    };
    for (const auto& [key, record] : _records) {
        // The cast gives null for a null record and for one that provides no parameters; both are
        // skipped.
        const auto* provider =
            dynamic_cast<const Core::Interface::Profile::IProfileParameterProvider*>(record.get());
        if (!provider) continue;
        for (auto& [name, value] : provider->Parameters()) {
            if (IsBlank(name) || value.IsNull()) continue;
            // Appended after the fixed values, in record order, without looking for a name that is
            // already there.
            parameters.emplace_back(name, value);
        }
    }
    return parameters;
}

}  // namespace Core::Profile
