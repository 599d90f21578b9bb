#pragma once

namespace Core::Rewards {

// The reward screen's template, built in code under RewardScreenModel::DefaultTemplate.
class RewardTemplates {
public:
    RewardTemplates() = delete;

    static void Register();
    static void Unregister();
};

}  // namespace Core::Rewards
