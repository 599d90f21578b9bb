/*
 * Wires purchasing into a container: the payment record class is registered first, then a store is
 * bound if the container has none, then the inventory and the purchase manager through their
 * set-up factories.
 */
#include "Core/Purchasing/PurchasingInstaller.h"

#include "Core/Interface/Setup/SetupFactory.h"
#include "Core/Json/JsonPolymorphAttribute.h"
#include "Core/Json/JsonPolymorphBuilder.h"
#include "Core/Purchasing/InventoryManager.h"
#include "Core/Purchasing/PaymentProfile.h"
#include "Core/Purchasing/PurchaseManager.h"
#include "Engine/Container/Container.h"
#include "Engine/Sdk/Store.h"

namespace Core::Purchasing {

void PurchasingInstaller::RegisterTypes() {
    Core::Json::JsonPolymorphBuilder::Register<PaymentProfile>(
        "Core.Purchasing.PaymentProfile, Core.Purchasing", Core::Json::JsonPolymorphAttribute());
}

void PurchasingInstaller::InstallBindings(Engine::Container::Container& container) {
    RegisterTypes();
    auto store = _store ? _store : std::make_shared<Engine::Sdk::Store>();
    // A store already bound wins over the one given to the constructor, which in turn wins over a
    // fresh one.
    container.Bind<Engine::Sdk::Store>().IfNotBound().FromInstance(store);
    Core::Interface::Setup::SetupFactory<InventoryManager>::Bind<>(container);
    Core::Interface::Setup::SetupFactory<PurchaseManager>::Bind<>(container);
}

}  // namespace Core::Purchasing
