/*
 * Carries a RechargedPack to listeners when a refill's maximum or interval changes. On a gain it
 * is the result pack of the item change; on an expiry its amount is the difference between old and
 * new value, with a period of 0.
 */
#pragma once

#include <memory>
#include <string>

#include "Core/Events/EventMembers.h"
#include "Core/Events/EventOf.h"
#include "Core/Items/RechargedPack.h"

namespace Core::Items {

// "RechargeableEvent.MODIFIED": a rechargeable's maximum or interval changed, as the pack
// describes.
class RechargeableEvent final : public Core::Events::EventOf<RechargeableEvent> {
public:
    static constexpr const char* MODIFIED = "RechargeableEvent.MODIFIED";

    RechargeableEvent(std::string type, std::shared_ptr<RechargedPack> pack)
        : EventOf(std::move(type)), _pack(std::move(pack)) {}

    const std::shared_ptr<RechargedPack>& Pack() const { return _pack; }

    static void DescribeMembers(Core::Events::EventMembers<RechargeableEvent>& m) {
        m.Property("Pack", &RechargeableEvent::Pack);
    }

private:
    std::shared_ptr<RechargedPack> _pack;
};

}  // namespace Core::Items
