#pragma once

#include <string>
#include <typeinfo>

namespace Game::Quillon {

// The presentation of one goal kind: title and description; GoalType is the stored goal
// class it presents.
class GoalConfig {
public:
    GoalConfig(std::string title, std::string description)
        : _title(std::move(title)), _description(std::move(description)) {}
    virtual ~GoalConfig() = default;

    const std::string& Title() const { return _title; }
    const std::string& Description() const { return _description; }
    virtual const std::type_info& GoalType() const = 0;

private:
    std::string _title;
    std::string _description;
};

template <class TGoal>
class GoalConfigOf : public GoalConfig {
public:
    using GoalConfig::GoalConfig;
    const std::type_info& GoalType() const override { return typeid(TGoal); }
};

}  // namespace Game::Quillon
