/*
 * Looks up notification rows by id and narrows the general visual to the game's own type.
 */
#include "Game/Battlepass/BattlepassGlobalConfig.h"

namespace Game::Battlepass {

const Core::Interface::Notifications::NotificationData* BattlepassGlobalConfig::GetNotification(
    std::string_view id) const {
    for (const auto& row : _notifications) {
        if (row.ID() == id) return &row;
    }
    return nullptr;
}

const BattlepassGlobalVisual* BattlepassGlobalConfig::GlobalVisual() const {
    // A missing visual and one of another type both give null, since dynamic_cast passes a null
    // pointer through.
    return dynamic_cast<const BattlepassGlobalVisual*>(Visual().get());
}

std::shared_ptr<BattlepassGlobalConfig> BattlepassGlobalConfig::FromJson(std::string_view text) {
    return BattlepassConfig::Read<BattlepassGlobalConfig>(text);
}

}  // namespace Game::Battlepass
