/*
 * Describes the coin kind: level data, drawing and two controllers. The level controller finds the
 * piece and passes its cell on each tick, and the coin controller does the collecting. The latter
 * also serves as a reward provider, which is how the coins reach the payout.
 */
#include "Game/Quillon/Mechanics/MechanicKindList.h"

#include "Game/Quillon/Manager/ICoreRewardProvider.h"
#include "Game/Quillon/Mechanics/Coin/CoinLevelController.h"
#include "Game/Quillon/Mechanics/Coin/CoinMechanic.h"
#include "Game/Quillon/Mechanics/Coin/CoinMechanicController.h"
#include "Game/Quillon/Mechanics/Coin/CoinMechanicData.h"
#include "Game/Quillon/Mechanics/MechanicKindBindings.h"

namespace Game::Quillon::Kinds {

using Engine::Container::Container;
using namespace KindBindings;

// The coins the piece picks up, paid out in the hard currency.
MechanicKind CoinKind() {
    MechanicKind kind("Coin");
    kind.Stores<CoinMechanicData>("Game.Quillon.CoinMechanicData, Game.Quillon",
                                  Core::Json::JsonPolymorphAttribute())
        .Drawn<CoinMechanic>()
        .Binds([](Container& container, const MechanicKindSettings& settings) {
            container.Bind<CoinLevelController>()
                .FromFactory([](Container& c) {
                    // Resolved only when the factory runs, so it does not matter that the coin
                    // controller is bound further down.
                    return std::make_shared<CoinLevelController>(c.Resolve<CoinMechanicController>(),
                                                                 BoardOf(c));
                })
                .AsSingle();
            // Bound under both types as a single object, so that the rewards are asked of the same
            // controller that collected the coins.
            container.Bind<CoinMechanicController, ICoreRewardProvider>()
                .FromFactory([hard = settings.hardCurrency](Container&) {
                    return std::make_shared<CoinMechanicController>(hard);
                })
                .AsSingle();
        })
        .JoinsStill<CoinMechanic, CoinLevelController>();
    return kind;
}

}  // namespace Game::Quillon::Kinds
