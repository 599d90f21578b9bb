#pragma once

#include <string>

#include "Core/Json/JsonEnumTable.h"

namespace Core::Interface::Content {

// The status a campaign's content record keeps, written as the member's name and read from
// a name or a number. A status of another feature with the same numbers is kept unchanged.
enum class ContentStatus {
    Unknown = 0,
    Initial = 10,
    Timeout = 100,
    Applied = 200,
    Success = 300,
    Failure = 400
};
CORE_JSON_ENUM(ContentStatus, Unknown, Initial, Timeout, Applied, Success, Failure)

inline std::string ToString(ContentStatus status) {
    switch (status) {
        case ContentStatus::Unknown:
            return "Unknown";
        case ContentStatus::Initial:
            return "Initial";
        case ContentStatus::Timeout:
            return "Timeout";
        case ContentStatus::Applied:
            return "Applied";
        case ContentStatus::Success:
            return "Success";
        case ContentStatus::Failure:
            return "Failure";
    }
    return std::to_string(static_cast<int>(status));
}

}  // namespace Core::Interface::Content
