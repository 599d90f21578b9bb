#pragma once

#include <string>

#include "Core/Common/Time/TimeFormat.h"

namespace Core::Common {

// How an inspector shows a configured duration field.
struct TimeFormatAttribute {
    TimeFormat Format = TimeFormat::dd_hh_mm_ss;
    std::string Separator = ":";
};

}  // namespace Core::Common
