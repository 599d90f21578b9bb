#pragma once

namespace Core::Rewards {

// The reward screen's template (RewardScreenModel::DefaultTemplate), its entry templates and
// the default reward tooltip content, built in code.
class RewardTemplates {
public:
    RewardTemplates() = delete;

    static constexpr const char* EntryAddress = "RewardEntryView";
    static constexpr const char* SpecialEntryAddress = "RewardEntryViewSpecial";

    static void Register();
    static void Unregister();
};

}  // namespace Core::Rewards
