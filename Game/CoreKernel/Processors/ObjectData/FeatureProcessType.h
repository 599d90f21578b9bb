#pragma once

#include <string_view>

namespace Game::CoreKernel::Processors::ObjectData {

// Kinds of processes; the value is the processing order of the builders of one list, the index
// in a run's table of data processes and the bit in a context's mask.
enum class FeatureProcessType : int {
    Admin = 0,
    Awake = 1,
    Extract = 2,
    ExtractData = 3,
    AddHole = 4,
    AddTarget = 5,
    Target = 6,
    Stash = 7,
    Layer = 8,
    BlockerKeyLock = 9,
    PreConveyor = 10,
    Box = 11,
    Ice = 12,
    Conveyor = 13,
    Generator = 14,
    MysteryBox = 15,
    Bomb = 16,
    Hidden = 17,
    DynamicBlocker = 18,
    Path = 19,
    WinLose = 20,
    Revive = 21,
    // The number of process types.
    Count = 22,
};

inline constexpr int ProcessTypeCount = static_cast<int>(FeatureProcessType::Count);

constexpr bool IsProcessType(FeatureProcessType type) {
    return static_cast<int>(type) >= 0 && static_cast<int>(type) < ProcessTypeCount;
}

constexpr std::string_view ToString(FeatureProcessType type) {
    constexpr std::string_view names[] = {"Admin",   "Awake",          "Extract",        "ExtractData",
                                          "AddHole", "AddTarget",      "Target",         "Stash",
                                          "Layer",   "BlockerKeyLock", "PreConveyor",    "Box",
                                          "Ice",     "Conveyor",       "Generator",      "MysteryBox",
                                          "Bomb",    "Hidden",         "DynamicBlocker", "Path",
                                          "WinLose", "Revive",         "Count"};
    const int index = static_cast<int>(type);
    return index >= 0 && index <= ProcessTypeCount ? names[index] : std::string_view("?");
}

}  // namespace Game::CoreKernel::Processors::ObjectData
