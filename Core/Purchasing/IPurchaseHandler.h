#pragma once

#include "Core/Purchasing/InventoryEntry.h"

namespace Core::Purchasing {

// A feature that sells store products of its own (an offer) and keeps its own account of
// them. A purchase that the purchase manager finishes at start, from "Inventory.json", has no
// caller waiting for it: once its reward is stored and on disk it is offered to the handlers in
// the order they were added, until one takes it (true).
class IPurchaseHandler {
public:
    virtual ~IPurchaseHandler() = default;
    virtual bool Handle(const InventoryEntry& purchase) = 0;
};

}  // namespace Core::Purchasing
