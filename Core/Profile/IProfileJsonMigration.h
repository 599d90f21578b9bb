#pragma once

#include <string>

#include "Engine/Tasks/Task.h"

namespace Core::Profile {

// Rewrites the stored profile text for the running version before it is read. A failure
// makes the loader keep the stored file aside and start a new profile.
class IProfileJsonMigration {
public:
    virtual ~IProfileJsonMigration() = default;
    virtual Engine::Tasks::Task<std::string> Migrate(std::string text) = 0;
};

}  // namespace Core::Profile
