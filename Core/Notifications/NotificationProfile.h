#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Core/Interface/Notifications/Notification.h"
#include "Core/Interface/Profile/ProfileRecord.h"
#include "Core/Json/JsonConverterDictionary.h"

namespace Core::Notifications {

// One notification handed to the platform: its kind, when it fires (unix seconds) and
// whether a flush has counted it as shown.
struct NotificationProfileData {
    std::string ID;
    std::int64_t Timestamp = 0;
    bool Shown = false;

    template <class V>
    void Describe(V& v) {
        v("ID", ID);
        v("Timestamp", Timestamp);
        v("Shown", Shown);
    }
};

// What was planned and what of it has been shown, with lifetime counts per kind:
//
//     "NotificationProfile": {"Notifications": [{"ID": "lives_maximum", "Timestamp": 1700000000,
//                             "Shown": false}], "Counters": {"lives_maximum": 4},
//                             "RegistrationComplete": true}
class NotificationProfile final : public Core::Interface::Profile::ProfileRecord {
public:
    using Counters_t = std::map<std::string, std::int32_t>;

    // Registers the record class under its class name; safe to call more than once.
    static void Register();

    const std::vector<NotificationProfileData>& Notifications() const { return _notifications; }
    const Counters_t& Counters() const { return _counters; }
    bool RegistrationComplete() const { return _registrationComplete; }

    void Add(const Core::Interface::Notifications::Notification& notification);
    // Entries whose time has passed count as shown; what remains is today's shown entries.
    void Flush();
    // Shown entries of today (local) of that kind; an empty id counts every kind.
    int GetDailyShownCount(const std::string& id) const;
    void CompleteRegistration() { Set(_registrationComplete, true); }
    void ForceFlush();

    template <class V>
    void Describe(V& v) {
        v("Notifications", _notifications);
        v("Counters", _counters, Core::Json::JsonConverterDictionary());
        v("RegistrationComplete", _registrationComplete);
    }

private:
    std::vector<NotificationProfileData> _notifications;
    Counters_t _counters;
    bool _registrationComplete = false;
};

}  // namespace Core::Notifications
