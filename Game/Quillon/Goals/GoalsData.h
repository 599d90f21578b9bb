#pragma once

#include <memory>
#include <vector>

#include "Core/Json/JsonConverters.h"
#include "Game/Quillon/Goals/GoalData.h"

namespace Game::Quillon {

// The goals holder of a level document: {"goals": [...]}, in the order the goals are shown
// and registered.
struct GoalsData {
    std::vector<std::shared_ptr<GoalData>> goals;

    template <class V>
    void Describe(V& v) {
        v("goals", goals, Core::Json::Polymorph);
    }

    void AddGoal(std::shared_ptr<GoalData> goal) { goals.push_back(std::move(goal)); }
    // The index the goal had, or -1 when it was not in the list.
    int RemoveGoal(const std::shared_ptr<GoalData>& goal) {
        for (std::size_t i = 0; i < goals.size(); ++i) {
            if (goals[i] == goal) {
                goals.erase(goals.begin() + static_cast<std::ptrdiff_t>(i));
                return static_cast<int>(i);
            }
        }
        return -1;
    }
};

}  // namespace Game::Quillon
