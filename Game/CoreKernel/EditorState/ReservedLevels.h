#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Game/Interface/LevelEditor/ILevelMeta.h"

namespace Game::CoreKernel::EditorState {

// The group and level that hold the order of the main levels. Only the saga editor writes
// them, so the shell neither offers nor changes them.
struct ReservedLevels {
    static constexpr std::string_view GroupId = "balance";
    static constexpr std::string_view LevelId = "saga_loop";

    static bool IsReservedGroup(std::string_view groupId) { return groupId == GroupId; }
    static bool IsReservedLevel(std::string_view levelId) { return levelId == LevelId; }

    // The groups the shell's lists offer, in catalogue order.
    static std::vector<std::shared_ptr<Game::LevelEditor::IGroupMeta>> OfferedGroups(
        std::vector<std::shared_ptr<Game::LevelEditor::IGroupMeta>> groups) {
        std::erase_if(groups, [](const auto& g) { return IsReservedGroup(g->ID()); });
        return groups;
    }
    static std::vector<std::string> OfferedGroupIds(
        const std::vector<std::shared_ptr<Game::LevelEditor::IGroupMeta>>& groups) {
        std::vector<std::string> ids;
        for (const auto& g : OfferedGroups(groups)) ids.push_back(g->ID());
        return ids;
    }
    static std::vector<std::shared_ptr<Game::LevelEditor::ILevelMeta>> OfferedLevels(
        const Game::LevelEditor::IGroupMeta& group) {
        auto levels = group.Levels();
        std::erase_if(levels, [](const auto& l) { return IsReservedLevel(l->ID()); });
        return levels;
    }
};

}  // namespace Game::CoreKernel::EditorState
