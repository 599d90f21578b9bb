#pragma once

#include <memory>
#include <string>

#include "Core/Events/EventMembers.h"
#include "Core/Events/EventOf.h"
#include "Core/Interface/Items/IPack.h"

namespace Core::Items {

// "ItemEvent.CHANGED": one applied pack, with the item's pack of that kind before (Origin)
// and after (Result) the change.
class ItemEvent final : public Core::Events::EventOf<ItemEvent> {
public:
    static constexpr const char* CHANGED = "ItemEvent.CHANGED";

    ItemEvent(std::string type, Core::Interface::Items::PackPtr origin,
              Core::Interface::Items::PackPtr result)
        : EventOf(std::move(type)), _origin(std::move(origin)), _result(std::move(result)) {}

    const Core::Interface::Items::PackPtr& Origin() const { return _origin; }
    const Core::Interface::Items::PackPtr& Result() const { return _result; }
    // Throws Core::Common::ArgumentException "Item references do not match: {0} vs {1}"
    // when the two packs are of different items.
    const Core::Interface::Items::ItemReference& Item() const;

    static void DescribeMembers(Core::Events::EventMembers<ItemEvent>& m) {
        m.Property("Origin", &ItemEvent::Origin);
        m.Property("Result", &ItemEvent::Result);
    }

private:
    Core::Interface::Items::PackPtr _origin;
    Core::Interface::Items::PackPtr _result;
};

}  // namespace Core::Items
