#pragma once

#include <string_view>

namespace Game::Quillon::LevelEditor {

// The editor board's templates drawn from flat shapes: the root view with its cursor, the
// floor cell, the simple mechanic view that shows its editor's icon and the views of the
// kinds with a look of their own.
struct EditorTemplates {
    static constexpr std::string_view Root = "LevelEditor/Board/LevelEditorView";
    static constexpr std::string_view Cell = "LevelEditor/Board/Cell";
    static constexpr std::string_view Mechanic = "LevelEditor/Board/Mechanic";
    static constexpr std::string_view AdPlaceLock = "LevelEditor/Board/AdPlaceLock";
    static constexpr std::string_view Decoration = "LevelEditor/Board/Decoration";
    static constexpr std::string_view Player = "LevelEditor/Board/Player";
    static constexpr std::string_view Teleport = "LevelEditor/Board/Teleport";
    static constexpr int CellOrder = 0;
    static constexpr int MechanicOrder = 10;

    // Registers each template in the template registry (again after a registry reset).
    static void Register();
};

}  // namespace Game::Quillon::LevelEditor
