#pragma once

#include <cstdint>
#include <string>

namespace Core::Interface::Advert {

// An error reported by the ad mediation for one ad event.
struct AdvertError {
    std::int32_t Code = 0;
    std::string Message;
};

}  // namespace Core::Interface::Advert
