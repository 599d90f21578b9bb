#pragma once

namespace Game::CoreKernel::Processors::ObjectData {

// Kinds of board objects; the processing pipeline indexes its builder lists by them.
enum class LevelObjectType : int {
    Cell = 0,
    Target = 1,
    Stash = 2,
    Layer = 3,
    Symbol = 4,
    Generator = 5,
    Box = 6,
    BlockerKeyLock = 7,
    MysteryBox = 8,
    Rope = 9,
    Hidden = 10,
    Ice = 11,
    Bomb = 12,
    TextDecor = 13,
    ImageDecor = 14,
    Revive = 15,
    GoldenSymbol = 16,
    DynamicBlockerSeat = 17,
    DynamicBlocker = 18,
    Conveyor = 19,
    // The number of object types; also stands for no particular type.
    Count = 20,
};

}  // namespace Game::CoreKernel::Processors::ObjectData

namespace Game::CoreKernel::Processors::ObjectData {

inline constexpr int LevelObjectTypeCount = static_cast<int>(LevelObjectType::Count);

// The 21 builder lists: every object type and the bucket of no particular type.
constexpr bool IsBuilderBucket(LevelObjectType type) {
    return static_cast<int>(type) >= 0 && static_cast<int>(type) <= LevelObjectTypeCount;
}

}  // namespace Game::CoreKernel::Processors::ObjectData
