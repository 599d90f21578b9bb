#pragma once

#include <vector>

#include "Core/Interface/Setup/SetupID.h"
#include "Core/Interface/Setup/SetupStatus.h"

namespace Core::Setup {

// The set-up manager's record of one registered setupable.
struct SetupData {
    std::vector<Core::Interface::Setup::SetupID> Grant;
    std::vector<Core::Interface::Setup::SetupID> Dependencies;
    Core::Interface::Setup::SetupStatus Status = Core::Interface::Setup::SetupStatus::Waiting;
};

}  // namespace Core::Setup
