#pragma once

#include <functional>

#include "Core/Interface/Advert/AdvertData.h"

namespace Core::Interface::Advert {

// Called with the ad event of a finished load.
using AdvertLoadHandler = std::function<void(const AdvertData&)>;

}  // namespace Core::Interface::Advert
