#include "Core/Advert/AdvertConfig.h"

#include "Core/Json/Json.h"

namespace Core::Advert {

AdvertConfig AdvertConfig::FromJson(std::string_view text) {
    return Core::Json::Json::Deserialize<AdvertConfig>(text);
}

}  // namespace Core::Advert
