#pragma once

#include "Engine/Scene/Math.h"

namespace Core::UISolution {
class ContextMenuWindow;
}

namespace Game::CoreKernel::EditorState::ContextMenu {

// The editor's shared context menu and where a board position puts it.
class IContextMenuController {
public:
    virtual ~IContextMenuController() = default;
    virtual Core::UISolution::ContextMenuWindow& ContextMenuWindow() = 0;
    // The point relative to the HUD's widget container over a world position.
    virtual Engine::Scene::Vec2 GetContextMenuPosition(Engine::Scene::Vec3 worldPosition) const = 0;
};

}  // namespace Game::CoreKernel::EditorState::ContextMenu
