#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Core/Common/Base/PropertyValue.h"

namespace Core::Interface::Profile {

// The profile's parameter pairs that the live-ops and leaderboard requests send: values as
// their invariant text, null where a provider had none.
using ProfileParameters = std::vector<std::pair<std::string, Core::Common::PropertyValue>>;

}  // namespace Core::Interface::Profile
