/*
 * Goes through the items of each configuration and logs a warning for those without an asset.
 * Inject or SetConfigs supplies the configurations beforehand; with none, there is nothing to
 * check.
 */
#include "Core/Items/ItemSetupable.h"

#include <fmt/format.h>

#include "Core/Common/Assets/AssetReferenceExtensions.h"
#include "Core/Items/ItemConfig.h"
#include "Core/Items/ItemExtensions.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"

namespace Core::Items {

void ItemSetupable::Inject(Engine::Container::Injector& injector) {
    _configs = injector.GetAll<ItemConfig>();
}

Engine::Tasks::Task<bool> ItemSetupable::Setup() {
    for (const auto& config : _configs) {
        if (!config) continue;
        for (const auto& item : config->Items) {
            if (!Core::Common::AssetReferenceExtensions::IsReferenceExist(item, ItemExtensions::AssetType))
                Engine::Log::Warning(fmt::format("[ItemSetupable] No item asset for {0}", item.AssetGUID()));
        }
    }
    // The result is true even after warnings, so a missing asset does not fail the set-up.
    return Engine::Tasks::FromResult(true);
}

}  // namespace Core::Items
