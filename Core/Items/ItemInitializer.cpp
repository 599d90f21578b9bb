/*
 * Collects the starting packs of all item configurations into one transaction and has the
 * ItemManager apply it. Inject or Set must supply the manager and the configurations before
 * Initialize runs, which calls the manager directly. Packs are checked one by one while
 * collecting, and the transaction as a whole when it is applied.
 */
#include "Core/Items/ItemInitializer.h"

#include <fmt/format.h>

#include "Core/Items/ItemConfig.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/TransactionSource.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"

namespace Core::Items {

void ItemInitializer::Inject(Engine::Container::Injector& injector) {
    Set(injector.Get<ItemManager>(), injector.GetAll<ItemConfig>());
}

void ItemInitializer::Set(std::shared_ptr<ItemManager> manager,
                          std::vector<std::shared_ptr<ItemConfig>> configs) {
    _manager = std::move(manager);
    _configs = std::move(configs);
}

void ItemInitializer::Initialize() {
    std::vector<Core::Interface::Items::PackPtr> packs;
    for (const auto& config : _configs) {
        // Null configurations and null packs are skipped without a log entry; only a pack with an
        // unregistered item is reported.
        if (!config) continue;
        for (const auto& pack : config->InitialItems) {
            if (!pack) continue;
            // One unowned item would fail the whole grant and leave the new player with nothing.
            if (!_manager->IsRegistered(pack->Reference())) {
                Engine::Log::Error(fmt::format(
                    "[ItemInitializer] No provider owns {0}: {1} is left out of the initial grant",
                    pack->Reference().AssetGUID(), pack->ToString()));
                continue;
            }
            packs.push_back(pack);
        }
    }
    // Built even when no pack was collected, so Apply is called once in each run.
    const auto transaction = std::make_shared<Transaction>(Core::Interface::Items::TransactionType::Free,
                                                           packs, TransactionSource::INITIAL);
    // A refused grant is only logged, and Initialize still returns normally to its caller.
    if (!_manager->Apply(transaction))
        Engine::Log::Error("[ItemInitializer] The initial grant failed its check and was not applied");
}

}  // namespace Core::Items
