/*
 * Finds a notification row by scanning in stored order, so among duplicate ids the earliest wins.
 */
#include "Game/Tournaments/Sprints/SprintsConfig.h"

namespace Game::Tournaments::Sprints {

const Core::Interface::Notifications::NotificationData* SprintsConfig::GetNotification(
    const std::string& id) const {
    for (const auto& row : _notifications)
        if (row.ID() == id) return &row;
    return nullptr;
}

}  // namespace Game::Tournaments::Sprints
