#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Container/Container.h"
#include "Game/Interface/Quillon/CoreStateContext.h"
#include "Game/Quillon/Data/LevelData.h"
#include "Game/Quillon/Data/QuillonCoreContextData.h"
#include "Game/Quillon/Manager/QuillonGameContext.h"
#include "Game/Quillon/Mechanics/Player/PlayerMechanicData.h"

namespace Game::Quillon::Testing {

// Every cell of the rectangle from (minX, minY) to (maxX, maxY), with the player piece at
// (minX, minY).
inline std::shared_ptr<LevelData> RectangleLevel(int minX, int minY, int maxX, int maxY) {
    auto level = std::make_shared<LevelData>();
    for (int x = minX; x <= maxX; ++x)
        for (int y = minY; y <= maxY; ++y) level->Cells.push_back({{x, y}});
    auto player = std::make_shared<PlayerMechanicData>();
    player->Position = {minX, minY};
    level->Mechanics.push_back(player);
    return level;
}

// A level scene's container with a level-play state context holding the level, and the
// level context injected from it. Keeps the container alive as long as it lives.
struct LevelScene {
    explicit LevelScene(std::shared_ptr<Game::Interface::Levels::ILevelData> level,
                        std::string levelId = "Level_7", std::string group = "main", int levelIdNumber = 7) {
        using namespace Game::Interface::Quillon;
        using namespace Game::Interface::GameFlow;
        using namespace Game::Interface::Levels;
        auto params = std::make_shared<GameParams>(std::move(group), levelIdNumber, "test");
        state = std::make_shared<CoreStateContext>(std::make_shared<CoreStateParams>(params));
        state->SetContextData(
            std::make_shared<QuillonCoreContextData>(params, std::move(level), std::move(levelId)));
        container = Engine::Container::Container::CreateRoot("Level");
        container->Bind<CoreStateContext>().FromInstance(state);
        context = container->Instantiate<QuillonGameContext>();
    }

    std::shared_ptr<Game::Interface::Quillon::CoreStateContext> state;
    std::shared_ptr<Engine::Container::Container> container;
    std::shared_ptr<QuillonGameContext> context;
};

// Puts the process-wide seed preset back when the test ends.
struct SeedPresetGuard {
    std::optional<int> saved = QuillonGameContext::SeedPreset;
    ~SeedPresetGuard() { QuillonGameContext::SeedPreset = saved; }
};

}  // namespace Game::Quillon::Testing
