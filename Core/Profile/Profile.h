#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "Core/Common/Base/OrderedDictionary.h"
#include "Core/Interface/Profile/ProfileParameters.h"
#include "Core/Interface/Profile/ProfileRecord.h"
#include "Core/Json/JsonConverterVersion.h"
#include "Core/Json/Version.h"
#include "Core/Profile/ProfileRecordsConverter.h"

namespace Core::Profile {

// The whole player profile, the content of "Profile.json": a few header values and one
// record per feature, keyed by the record class's polymorph key (its class name), each
// written with "__type" first. A stored record whose "__type" names no registered class is
// dropped on reading; one that fails to read is left out and listed in UnreadableRecords,
// so the others still load. "Initial" is written but never read back, so a profile read
// from a file is never initial.
class Profile final : public Core::Interface::Profile::ProfileRecord {
public:
    static constexpr const char* FILE_NAME = "Profile.json";
    static constexpr const char* ID_KEY = "System.Profile.ID";

    using ProfileRecord = Core::Interface::Profile::ProfileRecord;
    using Records = Core::Common::OrderedDictionary<std::string, std::shared_ptr<ProfileRecord>>;
    using RecordFactory = std::shared_ptr<ProfileRecord> (*)();

    // For reading: no header values, no records.
    Profile() = default;
    // A new profile created now (game clock with its time-lapse offset).
    explicit Profile(std::string id);
    // A new profile: a fresh seed, both versions the running app version.
    Profile(std::string id, std::int64_t timestamp);

    template <class V>
    void Describe(V& v) {
        v("UserSeed", _userSeed);
        v("UserID", _userID);
        v("SaveID", _saveID);
        v("InstallVersion", _installVersion, Core::Json::JsonConverterVersion());
        v("CurrentVersion", _currentVersion, Core::Json::JsonConverterVersion());
        v("Timestamp", _timestamp);
        v("Timespend", _timespend);
        v("Timelapse", _timelapse);
        v("Records", _records, ProfileRecordsConverter(_unreadable));
        if constexpr (V::IsWriting) v("Initial", _initial);
    }

    // The stored seed; one is made (without marking the profile) when none is stored.
    const std::string& UserSeed();
    // The stored id; an absent or blank one is replaced by the device user id (without
    // marking the profile) and "[Profile] User ID is EMPTY" is logged.
    const std::string& UserID();
    std::int64_t SaveID() const { return _saveID; }
    Core::Json::Version InstallVersion() const { return _installVersion.value_or(Core::Json::Version()); }
    Core::Json::Version CurrentVersion() const { return _currentVersion.value_or(Core::Json::Version()); }
    std::int64_t Timestamp() const { return _timestamp; }
    std::int64_t Timespend() const { return _timespend; }
    std::int64_t Timelapse() const { return _timelapse; }
    bool Initial() const { return _initial; }

    bool SetUserSeed(std::string value) {
        return Set(_userSeed, std::optional<std::string>(std::move(value)));
    }
    bool SetUserID(std::string value) { return Set(_userID, std::optional<std::string>(std::move(value))); }
    bool SetSaveID(std::int64_t value) { return Set(_saveID, value); }
    bool SetInstallVersion(Core::Json::Version value) { return Set(_installVersion, std::optional(value)); }
    bool SetCurrentVersion(Core::Json::Version value) { return Set(_currentVersion, std::optional(value)); }
    bool SetTimespend(std::int64_t value) { return Set(_timespend, value); }
    bool SetTimelapse(std::int64_t value) { return Set(_timelapse, value); }
    // Only the loader that creates the profile marks it.
    void MarkInitial() { _initial = true; }

    // The record of the class, created on first use and kept after the others.
    template <class TRecord>
    requires std::derived_from<TRecord, ProfileRecord> && std::is_default_constructible_v<TRecord>
        std::shared_ptr<TRecord> Get() {
        // GetRecord gives a record of exactly this class.
        return std::dynamic_pointer_cast<TRecord>(GetRecord(typeid(TRecord), &Create<TRecord>));
    }
    // The record of exactly that class. One of another class stored under the class's key
    // is replaced by a new record (logged), as a record that cannot be read would be.
    // Throws std::logic_error when the class has no polymorph key in the registry.
    std::shared_ptr<ProfileRecord> GetRecord(const std::type_info& type, RecordFactory create);

    const Records& AllRecords() const { return _records; }
    // The records the last reading left out because they failed to read; never written.
    const std::vector<UnreadableRecord>& UnreadableRecords() const { return _unreadable; }

    // "user_id", "platform", "device_os", "device_model", "device_name", "install_version",
    // "current_version", "install_timestamp", "install_real_time", "install_game_time",
    // then the pairs of the records that provide parameters (blank keys and null values
    // left out).
    Core::Interface::Profile::ProfileParameters Parameters();

private:
    template <class TRecord>
    static std::shared_ptr<ProfileRecord> Create() {
        return std::make_shared<TRecord>();
    }

    std::optional<std::string> _userSeed;
    std::optional<std::string> _userID;
    std::int64_t _saveID = 0;
    std::optional<Core::Json::Version> _installVersion;
    std::optional<Core::Json::Version> _currentVersion;
    std::int64_t SecondsSinceInstall(std::int64_t now) const;

    std::int64_t _timestamp = 0;
    std::int64_t _timespend = 0;
    std::int64_t _timelapse = 0;
    Records _records;
    std::vector<UnreadableRecord> _unreadable;
    bool _initial = false;
};

}  // namespace Core::Profile
