#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "Engine/Scene/Math.h"

namespace Game::Quillon {

// A search node: ordered by score, equal by position whatever the score.
struct PathNode {
    Engine::Scene::Vec2Int Position;
    std::int32_t FScore = 0;

    int CompareTo(const PathNode& other) const {
        return FScore < other.FScore ? -1 : (FScore > other.FScore ? 1 : 0);
    }
    bool operator<(const PathNode& other) const { return FScore < other.FScore; }
    bool operator==(const PathNode& other) const { return Position == other.Position; }
};

// hash(x) XOR (hash(y) << 2).
struct PositionHash {
    std::size_t operator()(const Engine::Scene::Vec2Int& p) const {
        return std::hash<int>{}(p.x) ^ (std::hash<int>{}(p.y) << 2);
    }
};

struct PathNodeHash {
    std::size_t operator()(const PathNode& node) const { return PositionHash{}(node.Position); }
};

}  // namespace Game::Quillon
