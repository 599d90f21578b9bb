#include "Core/Items/ItemsInstaller.h"

#include "Core/Admin/ICheatProvider.h"
#include "Core/Interface/Items/IItemProvider.h"
#include "Core/Interface/Setup/SetupFactory.h"
#include "Core/Items/ItemInitializer.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/ItemProvider.h"
#include "Core/Items/ItemSetupable.h"
#include "Core/Items/ItemTracker.h"
#include "Core/Items/ItemTypes.h"
#include "Core/Items/ItemsAdmin.h"
#include "Core/Items/RechargeManager.h"
#include "Engine/Container/Container.h"

namespace Core::Items {

void ItemsInstaller::InstallBindings(Engine::Container::Container& container) {
    ItemTypes::Register();
    container.Bind<ItemProvider, Core::Interface::Items::IItemProvider>()
        .To<ItemProvider>()
        .AsSingle()
        .NonLazy();
    container.Bind<ItemManager>().AsSingle().NonLazy();
    container.Bind<ItemTracker>().AsSingle().NonLazy();
    Core::Interface::Setup::SetupFactory<ItemSetupable>::Bind<>(container);
    container.Bind<RechargeManager>().AsSingle().NonLazy();
    container.Bind<Core::Profile::IProfileInitializer, ItemInitializer>()
        .To<ItemInitializer>()
        .AsSingle()
        .NonLazy();
}

void ItemsInstaller::BindCheats(Engine::Container::Container& container) {
    container.Bind<Core::Admin::ICheatProvider, ItemsAdmin>().To<ItemsAdmin>().AsSingle();
}

}  // namespace Core::Items
