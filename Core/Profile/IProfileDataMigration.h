#pragma once

#include <memory>

#include "Core/Profile/Profile.h"
#include "Engine/Tasks/Task.h"

namespace Core::Profile {

// Changes a read profile as the running version needs it, and raises its CurrentVersion.
class IProfileDataMigration {
public:
    virtual ~IProfileDataMigration() = default;
    virtual Engine::Tasks::Task<std::shared_ptr<Profile>> Migrate(std::shared_ptr<Profile> profile) = 0;
};

}  // namespace Core::Profile
