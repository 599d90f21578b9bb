#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Runtime/TestLoop.h"
#include "Engine/Testing/TestPaths.h"
#include "Game/Quillon/Data/LevelData.h"
#include "Game/Quillon/Data/LevelFile.h"
#include "Game/Quillon/Data/QuillonJsonTypes.h"
#include "Game/Quillon/Mechanics/Bot/PathHelper.h"
#include "Game/Quillon/Tests/GameplayFixtures.h"
#include "Game/Quillon/Tests/GridFixtures.h"
#include "Game/Quillon/Tests/ReferencePathSearch.h"
#include "Game/Quillon/Tests/TestMechanics.h"

using namespace Game::Quillon;
using namespace Game::Quillon::Testing;
using Engine::Scene::Vec2Int;

namespace {

using Path = std::optional<std::vector<Vec2Int>>;

// Fixed-seed choices: the same pairs on every run.
class Draw {
public:
    explicit Draw(std::uint32_t seed) : _state(seed) {}
    int Below(int bound) {
        _state = _state * 1664525u + 1013904223u;
        return bound <= 0 ? 0 : static_cast<int>((_state >> 8) % static_cast<std::uint32_t>(bound));
    }
    // Mostly on the board, sometimes just off it.
    Vec2Int Position(int width, int height) { return {Below(width + 2) - 1, Below(height + 2) - 1}; }

private:
    std::uint32_t _state;
};

std::vector<Vec2Int> WalkableCells(const IQuillonGrid& grid) {
    std::vector<Vec2Int> cells;
    for (int x = 0; x < grid.Width(); ++x)
        for (int y = 0; y < grid.Height(); ++y)
            if (grid.IsWalkable({x, y})) cells.push_back({x, y});
    return cells;
}

// Teleports between random cells, and partners off the board: on a cell's edge, at the
// "not found" position and far away.
TeleportPairs MadeUpTeleports(const IQuillonGrid& grid, Draw& draw) {
    TeleportPairs pairs;
    const auto cells = WalkableCells(grid);
    if (cells.empty()) return pairs;
    const auto pick = [&] {
        return cells[static_cast<std::size_t>(draw.Below(static_cast<int>(cells.size())))];
    };
    for (int i = 0; i < 3; ++i) {
        const Vec2Int a = pick();
        const Vec2Int b = pick();
        pairs[a] = b;
        pairs[b] = a;
    }
    pairs[pick()] = IQuillonGrid::NotFound;
    pairs[pick()] = Vec2Int{grid.Width(), draw.Below(grid.Height())};
    if (draw.Below(3) == 0) pairs[pick()] = Vec2Int{100000, -100000};
    return pairs;
}

// Compares both forms of the search with the reference for `count` drawn pairs, with and
// without diagonals, with no teleports, the given ones and made-up ones.
void ExpectReferencePaths(const IQuillonGrid& grid, const TeleportPairs& teleports, Draw& draw, int count) {
    const TeleportPairs madeUp = MadeUpTeleports(grid, draw);
    const TeleportPairs* maps[] = {nullptr, &teleports, &madeUp};
    std::vector<Vec2Int> reused;
    for (int i = 0; i < count; ++i) {
        const Vec2Int start = draw.Position(grid.Width(), grid.Height());
        // Now and then a target well off the board.
        const Vec2Int target =
            draw.Below(10) == 0 ? Vec2Int{grid.Width() + 4, -3} : draw.Position(grid.Width(), grid.Height());
        for (const bool diagonal : {false, true}) {
            for (const TeleportPairs* map : maps) {
                SCOPED_TRACE(testing::Message()
                             << "from (" << start.x << ", " << start.y << ") to (" << target.x << ", "
                             << target.y << ")" << (diagonal ? " diagonal" : "")
                             << (map == &madeUp ? " made-up teleports" : (map ? " teleports" : "")));
                const Path expected = ReferenceCalculatePath(start, target, diagonal, grid, map);
                ASSERT_EQ(PathHelper::CalculatePath(start, target, diagonal, grid, map), expected);
                ASSERT_EQ(PathHelper::CalculatePath(start, target, diagonal, grid, map, reused),
                          expected.has_value());
                ASSERT_EQ(reused, expected.value_or(std::vector<Vec2Int>{}));
            }
        }
    }
}

std::shared_ptr<LevelData> ShippedLevel(int number) {
    std::ifstream file(std::string(GAME_SOURCE_DIR) + "/Content/Levels/Level_" + std::to_string(number) +
                       ".json");
    std::stringstream text;
    text << file.rdbuf();
    return LevelFile::Read(text.str()).DataAs<LevelData>();
}

}  // namespace

// The boards as the bots see them: every shipped level, set up and then played on for a
// while so that the bots and the piece stand elsewhere.
TEST(PathHelperReferenceTest, EveryShippedLevelGivesTheReferencePaths) {
    QuillonJsonTypes::Register();
    Draw draw(7);
    for (int number = 1; number <= 16; ++number) {
        SCOPED_TRACE(testing::Message() << "level " << number);
        Engine::Runtime::TestLoop loop;
        auto level = ShippedLevel(number);
        ASSERT_NE(level, nullptr);
        GameplayScene scene(level);
        scene.Start();
        ASSERT_FALSE(scene.manager->Error().has_value()) << *scene.manager->Error();
        const auto grid = scene.scene.context->Grid();
        for (int phase = 0; phase < 3; ++phase) {
            ExpectReferencePaths(*grid, grid->GetTeleportPairs(), draw, 40);
            if (HasFatalFailure()) return;
            for (int tick = 0; tick < 90 && !scene.manager->IsGameEnd(); ++tick)
                scene.manager->OnGameTick(1.f / 60.f);
        }
    }
}

// Boards of every shape the grid accepts, walls and holes drawn at random, searched in an
// order that makes the kept working memory grow and shrink.
TEST(PathHelperReferenceTest, RandomBoardsGiveTheReferencePaths) {
    Draw draw(11);
    const Vec2Int sizes[] = {{0, 0}, {0, 4}, {1, 1}, {3, 1}, {20, 30}, {2, 2}, {64, 64}, {7, 5}, {1, 40}};
    for (const Vec2Int size : sizes) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        std::vector<Vec2Int> holes;
        for (int x = 0; x < size.x; ++x)
            for (int y = 0; y < size.y; ++y)
                if (draw.Below(8) == 0) holes.push_back({x, y});
        auto grid = MakeGrid(size.x, size.y, holes);
        for (int x = 0; x < size.x; ++x)
            for (int y = 0; y < size.y; ++y)
                if (grid->IsCellExists({x, y}) && draw.Below(5) == 0)
                    grid->Item({x, y})->AddMechanic(Blocker());
        ExpectReferencePaths(*grid, MadeUpTeleports(*grid, draw), draw, size.x * size.y > 1000 ? 15 : 60);
        if (HasFatalFailure()) return;
    }
}

// A cell queued from one side and then reached more cheaply from the other queues its
// neighbours below everything waiting; the answer is still the reference's.
TEST(PathHelperReferenceTest, ACellReachedMoreCheaplyAfterItWasQueuedGivesTheReferencePath) {
    struct Case {
        const char* name;
        int width, height;
        std::vector<Vec2Int> holes;
        Vec2Int start, target;
        bool found;
    };
    const Case cases[] = {
        {"the way round", 5, 3, {{3, 2}, {1, 1}, {3, 1}}, {0, 1}, {4, 2}, true},
        {"walled off", 3, 6, {{1, 5}, {0, 4}, {1, 3}, {1, 1}}, {1, 0}, {0, 5}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto grid = MakeGrid(c.width, c.height, c.holes);
        const Path expected = ReferenceCalculatePath(c.start, c.target, false, *grid, nullptr);
        EXPECT_EQ(expected.has_value(), c.found);
        EXPECT_EQ(PathHelper::CalculatePath(c.start, c.target, false, *grid, nullptr), expected);
        // Again on the same working memory, so what the first search left does not count.
        std::vector<Vec2Int> reused;
        EXPECT_EQ(PathHelper::CalculatePath(c.start, c.target, false, *grid, nullptr, reused), c.found);
        EXPECT_EQ(reused, expected.value_or(std::vector<Vec2Int>{}));
    }
}

namespace {

// A grid that runs a search of its own while the search reads it.
class SearchingGrid final : public QuillonGrid {
public:
    using QuillonGrid::QuillonGrid;
    void WriteWalkableCells(std::span<std::uint8_t> out, std::size_t columnStride) const override {
        if (!searching) {
            searching = true;
            inner = PathHelper::CalculatePath({0, 0}, {0, 3}, false, *this, nullptr);
        }
        QuillonGrid::WriteWalkableCells(out, columnStride);
    }
    mutable bool searching = false;
    mutable Path inner;
};

}  // namespace

TEST(PathHelperReferenceTest, ASearchStartedFromInsideASearchGetsItsOwnWorkingMemory) {
    std::vector<CellData> cells;
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y) cells.push_back(CellData{{x, y}});
    const auto grid = std::make_shared<SearchingGrid>(4, 4, cells, Vec2Int{});
    EXPECT_EQ(PathHelper::CalculatePath({3, 0}, {3, 3}, false, *grid, nullptr),
              ReferenceCalculatePath({3, 0}, {3, 3}, false, *grid, nullptr));
    EXPECT_EQ(grid->inner, (std::vector<Vec2Int>{{0, 0}, {0, 1}, {0, 2}}));
}
