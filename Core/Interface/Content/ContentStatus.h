#pragma once

#include <string>

namespace Core::Interface::Content {

// How a campaign's content model ended.
enum class ContentStatus { None = 0, Success = 1, Timeout = 2, Failure = 3 };

inline std::string ToString(ContentStatus status) {
    switch (status) {
        case ContentStatus::None:
            return "None";
        case ContentStatus::Success:
            return "Success";
        case ContentStatus::Timeout:
            return "Timeout";
        case ContentStatus::Failure:
            return "Failure";
    }
    return std::to_string(static_cast<int>(status));
}

}  // namespace Core::Interface::Content
