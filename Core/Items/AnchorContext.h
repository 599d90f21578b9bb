#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Core/Interface/Items/IPack.h"
#include "Core/Items/TransactionContext.h"

namespace Core::Items {

// A context whose flights start at anchors: a key (an item's GUID, or any text) to an
// anchor id. Reward entries register their views as "pack_" + the item's GUID.
class AnchorContext final : public TransactionContext, public std::enable_shared_from_this<AnchorContext> {
public:
    using TransactionContext::TransactionContext;

    std::shared_ptr<AnchorContext> AddAnchor(const std::string& key, const std::string& anchorID);
    std::shared_ptr<AnchorContext> AddItems(const std::vector<Core::Interface::Items::ItemReference>& keys,
                                            const std::string& anchorID);
    // Every present pack that grants something maps its item to "pack_{guid}"; packs that
    // take, empty ones and recharged ones are left out.
    std::shared_ptr<AnchorContext> AddPacks(const std::vector<Core::Interface::Items::PackPtr>& packs);
    bool TryGetAnchor(const std::string& key, std::string& anchorID) const;

private:
    std::unordered_map<std::string, std::string> _anchors;
};

}  // namespace Core::Items
