#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "Game/Quillon/Goals/GoalConfig.h"
#include "Game/Quillon/Goals/GoalData.h"

namespace Game::Quillon {

// One goal kind's configuration; its name is the goal's configuration id.
struct GoalDescriptor {
    std::string Name;
    std::shared_ptr<GoalConfig> Config;
};

// The goal kinds the level can show, in lookup order.
class GoalsConfig {
public:
    explicit GoalsConfig(std::vector<GoalDescriptor> goals) : _goals(std::move(goals)) {}

    const std::vector<GoalDescriptor>& Goals() const { return _goals; }
    // The first descriptor whose config presents exactly the goal's class; null when none.
    const GoalDescriptor* GetConfig(const GoalData& goal) const {
        for (const GoalDescriptor& descriptor : _goals) {
            if (descriptor.Config && descriptor.Config->GoalType() == typeid(goal)) return &descriptor;
        }
        return nullptr;
    }

private:
    std::vector<GoalDescriptor> _goals;
};

}  // namespace Game::Quillon
