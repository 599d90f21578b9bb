#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Interface/Items/ItemReference.h"
#include "Core/Interface/Notifications/NotificationData.h"
#include "Core/Items/AbstractItemConfig.h"
#include "Core/Items/ConsumablePack.h"

namespace Game::Lives {

// The lives settings asset: the lives item with its refill rule and initial grant, the price
// of one missing life and the local notification templates.
//
//     {"Items": ["<lives>"], "Rechargeables": [{...}], "InitialItems": [...],
//      "Lives": "<lives>", "Price": {"Reference": "<coins>", "Amount": 100},
//      "Notifications": [{"_id": "lives_maximum", ...}]}
class LivesConfig : public Core::Items::AbstractItemConfig {
public:
    Core::Interface::Items::ItemReference Lives;
    Core::Items::ConsumablePack Price;
    std::vector<Core::Interface::Notifications::NotificationData> Notifications;

    // The first template with exactly that id.
    std::optional<Core::Interface::Notifications::NotificationData> GetNotification(
        const std::string& id) const {
        for (const auto& notification : Notifications)
            if (notification.ID() == id) return notification;
        return std::nullopt;
    }

    template <class V>
    void Describe(V& v) {
        AbstractItemConfig::Describe(v);
        v("Lives", Lives);
        v("Price", Price);
        v("Notifications", Notifications);
    }
};

}  // namespace Game::Lives
