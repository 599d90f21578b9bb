/*
 * Maps the content of a warning cell to one of three named looks and passes the name to the state
 * container. SetModel reads the content once, at binding, and a null model or empty cell shows
 * "Default".
 */
#include "Game/Quillon/View/Mechanics/PreSpawnerMechanicView.h"

#include "Game/Quillon/Mechanics/Booster/BoosterMechanic.h"
#include "Game/Quillon/Mechanics/Bot/BotMechanic.h"

namespace Game::Quillon {

const char* PreSpawnerMechanicView::StateName(StateType state) {
    switch (state) {
        case StateType::Booster:
            return "Booster";
        case StateType::Bot:
            return "Bot";
        case StateType::Default:
            break;
    }
    // Reached by Default and also by a number outside the enum.
    return "Default";
}

PreSpawnerMechanicView::StateType PreSpawnerMechanicView::StateOf(
    const Game::Interface::Quillon::ICellMechanic* content) {
    if (!content) return StateType::Default;
    // Tested before the bot check, so content that were both would show as a booster; derived
    // classes match too.
    if (dynamic_cast<const BoosterMechanic*>(content)) return StateType::Booster;
    if (dynamic_cast<const BotMechanic*>(content)) return StateType::Bot;
    return StateType::Default;
}

void PreSpawnerMechanicView::SetModel(std::shared_ptr<PreSpawnerMechanic> model) {
    _model = std::move(model);
    SetState(StateOf(_model ? _model->Content().get() : nullptr));
}

void PreSpawnerMechanicView::SetState(StateType state) {
    if (auto container = _container.lock()) container->SetState(StateName(state));
}

}  // namespace Game::Quillon
