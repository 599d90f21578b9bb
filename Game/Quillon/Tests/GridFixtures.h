#pragma once

#include <memory>
#include <ostream>
#include <vector>

#include "Game/Quillon/Data/CellData.h"
#include "Game/Quillon/Model/QuillonGrid.h"

namespace Engine::Scene {
// Readable positions in test failures.
inline void PrintTo(const Vec2Int& p, std::ostream* os) {
    *os << "(" << p.x << ", " << p.y << ")";
}
}  // namespace Engine::Scene

namespace Game::Quillon::Testing {

// A full width by height board, minus the listed holes.
inline std::shared_ptr<QuillonGrid> MakeGrid(int width, int height,
                                             std::vector<Engine::Scene::Vec2Int> holes = {}) {
    std::vector<CellData> cells;
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            Engine::Scene::Vec2Int p{x, y};
            bool hole = false;
            for (auto h : holes) hole = hole || h == p;
            if (!hole) cells.push_back(CellData{p});
        }
    }
    return std::make_shared<QuillonGrid>(width, height, cells, Engine::Scene::Vec2Int{0, 0});
}

}  // namespace Game::Quillon::Testing
