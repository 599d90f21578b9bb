#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "Core/Interface/Profile/ProfileParameters.h"
#include "Core/Interface/Profile/ProfileRecord.h"
#include "Core/Json/Version.h"

namespace Core::Interface::Profile {

// The player profile service. Its members read the installed profile, so nothing may use
// it before the set-up id Profile is granted or "ProfileEventSignal.LOADED" was sent (it
// throws std::logic_error "[Profile] No profile is installed" until then). Main thread
// only, except DebugJson.
class IProfileManager {
public:
    virtual ~IProfileManager() = default;

    // The profile's user id; an empty one is replaced by the device's user id (logged).
    virtual std::string UserID() = 0;
    virtual std::string UserSeed() = 0;
    virtual std::int64_t SaveID() const = 0;
    virtual Core::Json::Version InstallVersion() const = 0;
    virtual Core::Json::Version CurrentVersion() const = 0;
    // Creation time, unix seconds of the game clock.
    virtual std::int64_t Timestamp() const = 0;
    // Play time in whole seconds, added to by every save.
    virtual std::int64_t Timespend() const = 0;
    // The stored time-lapse offset; the game clock's live offset is separate, so a caller
    // that moves time sets both.
    virtual std::int64_t Timelapse() const = 0;
    virtual void SetTimelapse(std::int64_t value) = 0;
    // True only for a profile created in this run.
    virtual bool IsInitial() const = 0;
    virtual ProfileParameters Parameters() = 0;

    // The record of that class, made on first use (which marks the profile for saving).
    // The class must be registered with its polymorph key (its class name), which is its
    // key in "Profile.json". A record of another class stored under that key is replaced
    // by a new one, as an unreadable record is; an implementation that gives one anyway
    // breaks this contract (std::logic_error).
    template <class TRecord>
    requires std::derived_from<TRecord, ProfileRecord> && std::is_default_constructible_v<TRecord>
        std::shared_ptr<TRecord> Get() {
        std::shared_ptr<ProfileRecord> record = GetRecord(typeid(TRecord), &CreateRecord<TRecord>);
        auto typed = std::dynamic_pointer_cast<TRecord>(record);
        if (!typed) throw std::logic_error("[Profile] The record under this key is of another class");
        return typed;
    }

    // Saves now (on the save thread); while a save runs, on a later late tick.
    virtual void Save() = 0;
    // The whole profile as indented JSON, made on the calling thread.
    virtual std::string DebugJson() = 0;

protected:
    using RecordFactory = std::shared_ptr<ProfileRecord> (*)();
    virtual std::shared_ptr<ProfileRecord> GetRecord(const std::type_info& type, RecordFactory create) = 0;

    template <class TRecord>
    static std::shared_ptr<ProfileRecord> CreateRecord() {
        return std::make_shared<TRecord>();
    }
};

}  // namespace Core::Interface::Profile
