#pragma once

#include <cstdint>

#include "Core/Requirements/Requirement.h"

namespace Game::Progression {

// The game's level condition: compares the level number the player sees (GlobalLevelID + 1),
// the scale of every unlock level: ">=" 9 holds from the ninth level on.
class RequirementCoreLevel final : public Core::Requirements::Requirement<std::int32_t> {};

}  // namespace Game::Progression
