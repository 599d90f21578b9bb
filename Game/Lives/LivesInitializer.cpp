/*
 * Grants a new profile its starting lives by handing the configured packs to the item manager. The
 * dependencies must be set, through Inject or Set, before Initialize runs.
 */
#include "Game/Lives/LivesInitializer.h"

#include "Core/Items/ItemManager.h"
#include "Core/Items/TransactionSource.h"
#include "Engine/Container/Injector.h"
#include "Game/Lives/LivesConfig.h"

namespace Game::Lives {

void LivesInitializer::Inject(Engine::Container::Injector& injector) {
    Set(injector.Get<Core::Items::ItemManager>(), injector.TryGet<LivesConfig>());
}

void LivesInitializer::Set(std::shared_ptr<Core::Items::ItemManager> itemManager,
                           std::shared_ptr<LivesConfig> config) {
    _itemManager = std::move(itemManager);
    _config = std::move(config);
}

void LivesInitializer::Initialize() {
    // An empty pack list ends here too, so no transaction without packs is ever applied.
    if (!_config || !_itemManager || _config->InitialItems.empty()) return;
    _itemManager->Apply(std::make_shared<Core::Items::Transaction>(
        Core::Interface::Items::TransactionType::Free, _config->InitialItems,
        Core::Items::TransactionSource::INITIAL));
}

}  // namespace Game::Lives
