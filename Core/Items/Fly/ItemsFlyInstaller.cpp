/*
 * Wires the item flights into a container and builds a projectile config in which one fallback
 * entry serves the items.
 */
#include "Core/Items/Fly/ItemsFlyInstaller.h"

#include <vector>

#include "Core/Fly/ProjectileConfig.h"
#include "Core/Fly/ProjectileItem.h"
#include "Core/Fly/ProjectileTemplates.h"
#include "Core/Items/Fly/ItemsTransactionFly.h"
#include "Engine/Container/Container.h"

namespace Core::Items::Fly {

std::shared_ptr<Core::Fly::ProjectileConfig> ItemsFlyInstaller::DefaultProjectiles(int maximum) {
    auto fallback = std::make_shared<Core::Fly::ProjectileItem>();
    fallback->SetProjectile(Core::Common::TemplateReference(Core::Fly::ProjectileTemplates::Item));
    fallback->SetLimit(1, maximum);
    std::vector<Core::Fly::ProjectileGroup> groups;
    // The group's layers are a bit mask: layer 5 gives 1u << 5, or 32. The empty list holds no
    // specific entries, so lookups end at the fallback.
    groups.emplace_back(1u << ItemsTransactionFly::Layer, fallback,
                        std::vector<std::shared_ptr<Core::Fly::IProjectile>>{});
    return std::make_shared<Core::Fly::ProjectileConfig>(std::move(groups));
}

void ItemsFlyInstaller::InstallBindings(Engine::Container::Container& container) {
    // A config that is already bound wins, so a scene can supply its own before this installer
    // runs.
    if (_projectiles && !container.HasBinding<Core::Fly::ProjectileConfig>())
        container.Bind<Core::Fly::ProjectileConfig>().FromInstance(_projectiles);
    container.Bind<ItemsTransactionFly>().AsSingle().NonLazy();
    // The default projectiles' template.
    Core::Fly::ProjectileTemplates::Register();
}

}  // namespace Core::Items::Fly
