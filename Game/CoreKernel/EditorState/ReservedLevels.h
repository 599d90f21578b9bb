#pragma once

#include <string_view>

namespace Game::CoreKernel::EditorState {

// The group and level that hold the order of the main levels. Only the saga editor writes
// them, so the shell neither offers nor changes them.
struct ReservedLevels {
    static constexpr std::string_view GroupId = "balance";
    static constexpr std::string_view LevelId = "saga_loop";

    static bool IsReservedGroup(std::string_view groupId) { return groupId == GroupId; }
    static bool IsReservedLevel(std::string_view levelId) { return levelId == LevelId; }
};

}  // namespace Game::CoreKernel::EditorState
