/*
 * Prepares offers for the container in three steps: the JSON classes, the default templates, then
 * the offer manager, bound through its set-up factory together with the purchase screen provider
 * interface. RegisterTypes is static and needs no container, so the tests call it alone.
 */
#include "Game/Offers/OffersInstaller.h"

#include "Core/Interface/Setup/SetupFactory.h"
#include "Core/Json/JsonPolymorphAttribute.h"
#include "Core/Json/JsonPolymorphBuilder.h"
#include "Engine/Container/Container.h"
#include "Game/Interface/Bank/IPurchaseScreenProvider.h"
#include "Game/Offers/OfferConfig.h"
#include "Game/Offers/OfferManager.h"
#include "Game/Offers/OfferProfile.h"
#include "Game/Offers/OfferTemplates.h"

namespace Game::Offers {

void OffersInstaller::RegisterTypes() {
    using Core::Json::JsonPolymorphAttribute;
    using Core::Json::JsonPolymorphBuilder;
    // The strings are names in the data, not C++ names: renaming or moving a class here leaves
    // them as they are, while changing a string changes which class name in the JSON is
    // recognised. A new polymorphic class of this kind needs an entry of its own.
    JsonPolymorphBuilder::Register<OfferProfile>("Game.Offers.OfferProfile, Game.Offers",
                                                 JsonPolymorphAttribute());
    JsonPolymorphBuilder::Register<OfferRecord>("Game.Offers.OfferRecord, Game.Offers",
                                                JsonPolymorphAttribute());
    JsonPolymorphBuilder::Register<OfferConfig>("Game.Offers.OfferConfig, Game.Offers",
                                                JsonPolymorphAttribute());
    JsonPolymorphBuilder::Register<OfferTiming>("Game.Offers.OfferTiming, Game.Offers",
                                                JsonPolymorphAttribute());
    JsonPolymorphBuilder::Register<SimpleOfferRewardScreen>(
        "Game.Offers.SimpleOfferRewardScreen, Game.Offers", JsonPolymorphAttribute());
    JsonPolymorphBuilder::Register<TriggerOfferSettings>("Game.Offers.TriggerOfferSettings, Game.Offers",
                                                         JsonPolymorphAttribute());
}

void OffersInstaller::InstallBindings(Engine::Container::Container& container) {
    RegisterTypes();
    OfferTemplates::Register();
    Core::Interface::Setup::SetupFactory<OfferManager>::Bind<Game::Interface::Bank::IPurchaseScreenProvider>(
        container);
}

}  // namespace Game::Offers
