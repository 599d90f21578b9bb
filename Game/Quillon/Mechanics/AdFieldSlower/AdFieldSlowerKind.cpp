/*
 * Builds the kind record for the ad field slower: the type name its data is stored under, the
 * mechanic that is drawn, and a container binding for its controller. The binding's factory puts
 * the controller on the level and hands it the time-modifier host and the ad manager before
 * returning it. Code that resolves the controller therefore gets one that is already wired.
 */
#include "Game/Quillon/Mechanics/MechanicKindList.h"

#include "Core/Interface/Advert/IAdvertManager.h"
#include "Game/Quillon/Manager/QuillonGameplayManager.h"
#include "Game/Quillon/Manager/TimeModifierHost.h"
#include "Game/Quillon/Mechanics/AdFieldSlower/AdFieldSlowerMechanic.h"
#include "Game/Quillon/Mechanics/AdFieldSlower/AdFieldSlowerMechanicController.h"
#include "Game/Quillon/Mechanics/AdFieldSlower/AdFieldSlowerMechanicData.h"
#include "Game/Quillon/Mechanics/MechanicKindBindings.h"

namespace Game::Quillon::Kinds {

using Engine::Container::Container;
using namespace KindBindings;

// The field that slows the bots once an ad has been watched for it.
MechanicKind AdFieldSlowerKind() {
    MechanicKind kind("AdFieldSlower");
    kind.Stores<AdFieldSlowerMechanicData>("Game.Quillon.AdFieldSlowerMechanicData, Game.Quillon",
                                           Core::Json::JsonPolymorphAttribute())
        .Drawn<AdFieldSlowerMechanic>()
        .Binds([](Container& container, const MechanicKindSettings&) {
            // The slow-down joins the level's time modifiers while it runs.
            container.Bind<AdFieldSlowerMechanicController>()
                .FromFactory([](Container& c) {
                    auto controller = OnLevel(std::make_shared<AdFieldSlowerMechanicController>(), c);
                    controller->SetModifierHost(TimeModifierHost::Of(c.Resolve<QuillonGameplayManager>()));
                    // TryResolve leaves the ad manager optional: with a null one TryShowAd returns
                    // false, so a slower that is not free answers a touch with FAILED_ACTIVATE.
                    controller->SetAdvertManager(c.TryResolve<Core::Interface::Advert::IAdvertManager>());
                    return controller;
                })
                .AsSingle();
        })
        .JoinsStill<AdFieldSlowerMechanic, AdFieldSlowerMechanicController>();
    return kind;
}

}  // namespace Game::Quillon::Kinds
