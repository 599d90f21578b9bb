#pragma once

namespace Game::Progression {

// Declares the module's requirement kinds: RequirementCoreLevel for polymorphic JSON and
// its checker in the requirement checker catalog. Call at start-up, before the requirement
// installers run and before configurations that name the kinds are read.
class ProgressionRequirementTypes {
public:
    static void Register();
};

}  // namespace Game::Progression
