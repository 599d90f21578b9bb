#pragma once

#include <memory>

#include "Core/UI/Injection/UIModule.h"
#include "Game/Tournaments/Leagues/LeaguesActions.h"

namespace Engine::UI {
class Text;
}

namespace Game::Tournaments::Leagues {

// The body of the place-update tooltip: the new place as plain digits under its caption.
class TooltipContentLeaguesUpdate final : public Core::UI::UIModule<TooltipContentLeaguesUpdateInjection> {
public:
    // Held weakly: it lives in the module's tree.
    void SetPlace(const std::shared_ptr<Engine::UI::Text>& place) { _place = place; }

protected:
    Engine::Tasks::Task<> OnInitialize(Engine::Tasks::CancellationToken token) override;

private:
    std::weak_ptr<Engine::UI::Text> _place;
};

}  // namespace Game::Tournaments::Leagues
