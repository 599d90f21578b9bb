/*
 * Writes the injected place into the tooltip's text once, on initialization; if the text is gone
 * or nothing was injected, the text stays as it was.
 */
#include "Game/Tournaments/Leagues/UI/TooltipContentLeaguesUpdate.h"

#include <string>

#include "Engine/Scene/Object.h"
#include "Engine/UI/Text.h"

namespace Game::Tournaments::Leagues {

Engine::Tasks::Task<> TooltipContentLeaguesUpdate::OnInitialize(Engine::Tasks::CancellationToken) {
    auto place = _place.lock();
    if (place && Engine::Scene::IsAlive(place) && Injection())
        place->SetText(std::to_string(Injection()->Place));
    return Engine::Tasks::CompletedTask();
}

}  // namespace Game::Tournaments::Leagues
