#include "Game/Quillon/Tutorials/LevelTutorialSteps.h"

#include "Game/Interface/Quillon/IMovingMechanic.h"
#include "Game/Quillon/EarlyWinRule.h"
#include "Game/Quillon/PlayerMechanicController.h"
#include "Game/Quillon/QuillonGameContext.h"

namespace Game::Quillon::Tutorials {

void LevelTutorialSteps::AddEarlyWinRule(QuillonGameContext& context) {
    context.AddRule<EarlyWinRule>();
}

bool LevelTutorialSteps::IsPlayerPiece(
    const PlayerMechanicController& player,
    const std::shared_ptr<Game::Interface::Quillon::IMovingMechanic>& mechanic) {
    if (!mechanic) return false;
    const std::shared_ptr<Game::Interface::Quillon::IMovingMechanic> piece = player.Player();
    return piece == mechanic;
}

}  // namespace Game::Quillon::Tutorials
