#pragma once

#include <vector>

#include "Core/Interface/Setup/SetupID.h"

namespace Core::Interface::Setup {

// The ids that must be granted before the first real game state is entered.
class RequiredSetup {
public:
    RequiredSetup() = delete;

    static const std::vector<SetupID>& ID_LIST() {
        static const std::vector<SetupID> ids{SetupID::Localization, SetupID::Profile, SetupID::GDPR,
                                              SetupID::Manifest, SetupID::Leaderboard};
        return ids;
    }
};

}  // namespace Core::Interface::Setup
