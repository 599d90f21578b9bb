/*
 * Builds transactions from a pack list or a single pack and folds mergeable packs together. The
 * constructors without a payload generate one and delegate to those that take it. A list goes
 * through Merge, a single pack is stored untouched, and a null context is replaced by a fresh one.
 */
#include "Core/Items/Transaction.h"

#include "Core/Common/Base/PayloadGenerator.h"

namespace Core::Items {

Transaction::Transaction(Type_t type, const Packs& packs, std::string source,
                         std::shared_ptr<TransactionContext> context)
    : Transaction(Core::Common::PayloadGenerator::Generate(), type, packs, std::move(source),
                  std::move(context)) {}

Transaction::Transaction(Type_t type, Core::Interface::Items::PackPtr pack, std::string source,
                         std::shared_ptr<TransactionContext> context)
    : Transaction(Core::Common::PayloadGenerator::Generate(), type, std::move(pack), std::move(source),
                  std::move(context)) {}

Transaction::Transaction(std::string payload, Type_t type, const Packs& packs, std::string source,
                         std::shared_ptr<TransactionContext> context)
    : _payload(std::move(payload)),
      _type(type),
      _packs(Merge(packs)),
      _source(std::move(source)),
      _context(context ? std::move(context) : std::make_shared<TransactionContext>()) {}

Transaction::Transaction(std::string payload, Type_t type, Core::Interface::Items::PackPtr pack,
                         std::string source, std::shared_ptr<TransactionContext> context)
    : _payload(std::move(payload)),
      _type(type),
      _packs{std::move(pack)},
      _source(std::move(source)),
      _context(context ? std::move(context) : std::make_shared<TransactionContext>()) {}

// Null entries count as empty: the single-pack constructors store a null pack as it came, so
// _packs can hold one.
bool Transaction::Empty() const {
    for (const auto& pack : _packs)
        if (pack && !pack->Empty()) return false;
    return true;
}

Transaction::Packs Transaction::Merge(const Packs& packs) {
    // A copy of the pointers, so that clearing a slot below leaves the caller's list intact.
    Packs work(packs.begin(), packs.end());
    Packs merged;
    for (std::size_t i = 0; i < work.size(); ++i) {
        if (!work[i]) continue;
        Core::Interface::Items::PackPtr current = work[i];
        for (std::size_t j = i + 1; j < work.size(); ++j) {
            Core::Interface::Items::PackPtr combined;
            // Later packs are tried against the combined result so far, not the original. If A1
            // merges with A2 but not with B, {A1, B, null, A2} becomes {A1+A2, B}: the slot of A2
            // is cleared, so the outer loop skips it.
            if (work[j] && current->Merge(work[j], combined)) {
                current = std::move(combined);
                work[j].reset();
            }
        }
        merged.push_back(std::move(current));
    }
    return merged;
}

}  // namespace Core::Items
