#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "Core/Interface/Advert/AdvertError.h"
#include "Core/Interface/Advert/AdvertResult.h"
#include "Core/Interface/Advert/AdvertStatus.h"
#include "Core/Interface/Advert/AdvertType.h"

namespace Core::Interface::Advert {

// One ad event as the mediation adapter reports it.
struct AdvertData {
    AdvertType Type = AdvertType::Rewarded;
    std::string UnitID;
    std::string UnitName;
    std::string Placement;
    std::string Network;
    std::string Creative;
    std::string ReviewCreativeId;
    std::string Format;
    double Revenue = 0.0;
    std::int32_t Watchtime = 0;
    AdvertStatus Status = AdvertStatus::Unknown;
    AdvertResult Result = AdvertResult::Unknown;
    std::optional<AdvertError> Error;

    // "[Type (UnitID)] Network (Creative) - Placement Status Result Code:Message"; the error
    // part is empty without an error, so the text then ends with the result and a blank.
    std::string ToString() const {
        const std::string error = Error ? fmt::format("{}:{}", Error->Code, Error->Message) : std::string();
        return fmt::format("[{0} ({1})] {2} ({3}) - {4} {5} {6} {7}", Advert::ToString(Type), UnitID, Network,
                           Creative, Placement, Advert::ToString(Status), Advert::ToString(Result), error);
    }
};

}  // namespace Core::Interface::Advert
