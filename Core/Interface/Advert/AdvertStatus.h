/*
 * Names the states an ad event can report and gives the text that AdvertData puts before the
 * result.
 */
#pragma once

#include <string>

namespace Core::Interface::Advert {

enum class AdvertStatus {
    Unknown = 0,
    Progress = 1,
    Disabled = 2,
    Offline = 3,
    Timeout = 4,
    Instant = 5,
    Unready = 6,
    Ready = 7
};

inline std::string ToString(AdvertStatus status) {
    switch (status) {
        case AdvertStatus::Unknown:
            return "Unknown";
        case AdvertStatus::Progress:
            return "Progress";
        case AdvertStatus::Disabled:
            return "Disabled";
        case AdvertStatus::Offline:
            return "Offline";
        case AdvertStatus::Timeout:
            return "Timeout";
        case AdvertStatus::Instant:
            return "Instant";
        case AdvertStatus::Unready:
            return "Unready";
        case AdvertStatus::Ready:
            return "Ready";
    }
    // Reached only by a value with no enumerator, for instance 8 cast to the enum, which gives
    // "8"; a new status needs its own case above.
    return std::to_string(static_cast<int>(status));
}

}  // namespace Core::Interface::Advert
