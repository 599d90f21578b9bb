#pragma once

#include <memory>
#include <optional>
#include <string>

namespace Core::Rewards {

// The reward screen's texts and group of a reward, and the game state it may be restored in.
class RewardSettings {
public:
    template <class V>
    void Describe(V& v) {
        v("State", State);
        v("Group", Group);
        v("Header", Header);
        v("Notice", Notice);
        v("Footer", Footer);
    }

    std::shared_ptr<RewardSettings> Clone() const { return std::make_shared<RewardSettings>(*this); }

    // Short class name of the state a stored reward may be restored in; blank for any.
    std::string State;
    // Reward-screen page group; blank for "x".
    std::optional<std::string> Group;
    // Localization keys of the reward screen's header, notice and action.
    std::optional<std::string> Header;
    std::optional<std::string> Notice;
    std::optional<std::string> Footer;
};

}  // namespace Core::Rewards
