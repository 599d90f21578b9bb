#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Interface/Items/IPack.h"
#include "Core/Interface/Items/TransactionType.h"
#include "Core/Items/TransactionContext.h"

namespace Core::Items {

// One change of the player's goods, checked and applied as a whole by the item manager.
// A list of packs is merged (at most one pack per kind and item, in order of first
// appearance); a single pack stays as given.
class Transaction {
public:
    using Packs = std::vector<Core::Interface::Items::PackPtr>;
    using Type_t = Core::Interface::Items::TransactionType;

    Transaction(Type_t type, const Packs& packs, std::string source,
                std::shared_ptr<TransactionContext> context = nullptr);
    Transaction(Type_t type, Core::Interface::Items::PackPtr pack, std::string source,
                std::shared_ptr<TransactionContext> context = nullptr);
    Transaction(std::string payload, Type_t type, const Packs& packs, std::string source,
                std::shared_ptr<TransactionContext> context = nullptr);
    Transaction(std::string payload, Type_t type, Core::Interface::Items::PackPtr pack, std::string source,
                std::shared_ptr<TransactionContext> context = nullptr);

    const std::string& Payload() const { return _payload; }
    Type_t Type() const { return _type; }
    const Packs& GetPacks() const { return _packs; }
    const std::string& Source() const { return _source; }
    const std::shared_ptr<TransactionContext>& Context() const { return _context; }
    // No packs, or only empty ones.
    bool Empty() const;

    // Each pack absorbs every later pack it merges with; missing packs are dropped.
    static Packs Merge(const Packs& packs);

private:
    std::string _payload;
    Type_t _type;
    Packs _packs;
    std::string _source;
    std::shared_ptr<TransactionContext> _context;
};

}  // namespace Core::Items
