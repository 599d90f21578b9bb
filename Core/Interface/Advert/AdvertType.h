/*
 * Names the kinds of ad and gives the text that opens AdvertData's log line; an unlisted value
 * such as 5 gives "5".
 */
#pragma once

#include <string>

namespace Core::Interface::Advert {

enum class AdvertType { Rewarded = 0, Interstitial = 1, Banner = 2 };

inline std::string ToString(AdvertType type) {
    switch (type) {
        case AdvertType::Rewarded:
            return "Rewarded";
        case AdvertType::Interstitial:
            return "Interstitial";
        case AdvertType::Banner:
            return "Banner";
    }
    return std::to_string(static_cast<int>(type));
}

}  // namespace Core::Interface::Advert
