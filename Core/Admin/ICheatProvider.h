#pragma once

#include <vector>

#include "Core/Admin/CheatList.h"

namespace Core::Admin {

// A service that offers developer cheats. Cheats builds the lists anew on every call.
class ICheatProvider {
public:
    virtual ~ICheatProvider() = default;

    virtual std::vector<CheatList> Cheats() = 0;
    virtual int Priority() const = 0;
};

}  // namespace Core::Admin
