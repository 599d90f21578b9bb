/*
 * Runs shipped level files through the game instead of hand-built ones. Each case reads a level's
 * JSON from the source tree, starts it in a GameplayScene, counts one mechanic type on the grid
 * and then ticks the manager to see that the level does not end by itself.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "Engine/Runtime/TestLoop.h"
#include "Game/Quillon/AdFieldSlowerMechanic.h"
#include "Game/Quillon/AdPlaceLockMechanic.h"
#include "Game/Quillon/BoxMechanic.h"
#include "Game/Quillon/CarpetMechanic.h"
#include "Game/Quillon/LevelFile.h"
#include "Game/Quillon/QuillonJsonTypes.h"
#include "Game/Quillon/Tests/GameplayFixtures.h"

using namespace Game::Quillon;
using namespace Game::Quillon::Testing;

namespace {

std::shared_ptr<LevelData> ShippedLevel(int number) {
    // GAME_SOURCE_DIR makes the path independent of the working directory. A file that cannot be
    // opened leaves the text empty, so Read gets an empty string.
    std::ifstream file(std::string(GAME_SOURCE_DIR) + "/Content/Levels/Level_" + std::to_string(number) +
                       ".json");
    std::stringstream text;
    text << file.rdbuf();
    return LevelFile::Read(text.str()).DataAs<LevelData>();
}

template <class T>
int CountOnBoard(const IQuillonGrid& grid) {
    return static_cast<int>(grid.GetMechanicSpots<T>().ToVector().size());
}

}  // namespace

// The shipped levels of these pieces start and run with them on the board.
TEST(ShippedMechanicLevels, TheShippedLevelsPlaceTheirPiecesAndRun) {
    QuillonJsonTypes::Register();
    struct Case {
        int level;
        std::function<int(const IQuillonGrid&)> count;
        int expected;
    };
    const Case cases[] = {{6, CountOnBoard<BoxMechanic>, 1},
                          {10, CountOnBoard<AdPlaceLockMechanic>, 1},
                          {15, CountOnBoard<AdFieldSlowerMechanic>, 1},
                          {16, CountOnBoard<CarpetMechanic>, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Declared before the scene, so it is destroyed after it, once per level.
        Engine::Runtime::TestLoop loop;
        auto level = ShippedLevel(c.level);
        // A failed ASSERT leaves the whole test, so the levels after it are not run.
        ASSERT_NE(level, nullptr);
        GameplayScene scene(level);
        scene.Start();
        ASSERT_FALSE(scene.manager->Error().has_value()) << *scene.manager->Error();
        EXPECT_EQ(c.count(*scene.scene.context->Grid()), c.expected);
        // 120 ticks of 1/60 s make two seconds of game time.
        for (int i = 0; i < 120; ++i) scene.manager->OnGameTick(1.f / 60.f);
        EXPECT_FALSE(scene.manager->IsGameEnd());
    }
}
