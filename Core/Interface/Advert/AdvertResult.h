/*
 * Names the outcomes of an ad event and gives their text for logs; a number outside the list, such
 * as 9, comes out as "9" instead of failing.
 */
#pragma once

#include <string>

namespace Core::Interface::Advert {

enum class AdvertResult { Unknown = 0, Success = 1, Failure = 2, Dismiss = 3 };

inline std::string ToString(AdvertResult result) {
    switch (result) {
        case AdvertResult::Unknown:
            return "Unknown";
        case AdvertResult::Success:
            return "Success";
        case AdvertResult::Failure:
            return "Failure";
        case AdvertResult::Dismiss:
            return "Dismiss";
    }
    return std::to_string(static_cast<int>(result));
}

}  // namespace Core::Interface::Advert
