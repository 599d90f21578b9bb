#pragma once

#include "Engine/Container/IInjectable.h"
#include "Game/Interface/GameFlow/ICoreRunner.h"
#include "Game/JourneyMeta/NextLevelPlay.h"

namespace Game::Meta {

// A feature screen's play button: the next level, as the home play button enters it.
class CoreRunner final : public Game::Interface::GameFlow::ICoreRunner,
                         public Engine::Container::IInjectable {
public:
    void Inject(Engine::Container::Injector& injector) override;
    bool Play() override { return _play.Play(); }

private:
    Game::JourneyMeta::NextLevelPlay _play;
};

}  // namespace Game::Meta
