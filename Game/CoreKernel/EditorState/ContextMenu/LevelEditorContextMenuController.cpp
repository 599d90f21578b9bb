/*
 * Finds the UI camera by name, builds the menu window on the root element and turns world points
 * into offsets from the widget container. Inject supplies the camera and Initialize the elements
 * and document, and the position lookup needs all of them.
 */
#include "Game/CoreKernel/EditorState/ContextMenu/LevelEditorContextMenuController.h"

#include "Engine/Container/Injector.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Elements/UIDocument.h"

namespace Game::CoreKernel::EditorState::ContextMenu {

void LevelEditorContextMenuController::Inject(Engine::Container::Injector& in) {
    _cameraUI = in.TryGet<Engine::Render::Camera>("CameraUI");
}

void LevelEditorContextMenuController::Initialize(std::shared_ptr<Engine::UI::Elements::VisualElement> root,
                                                  std::weak_ptr<Engine::UI::Elements::UIDocument> document) {
    _root = std::move(root);
    _document = std::move(document);
    _widgetRoot = _root->Q("widget-container");
    _editorMenuSettings = std::make_shared<Core::UISolution::ContextMenuWindow>(_root);
}

Engine::Scene::Vec2 LevelEditorContextMenuController::GetContextMenuPosition(
    Engine::Scene::Vec3 worldPosition) const {
    auto document = _document.lock();
    if (!_widgetRoot || !document || !_cameraUI) return {};
    // Both points are in panel space, so the difference is local to the container: panel (500,
    // 300) with the container at (100, 50) gives (400, 250).
    const auto panel = document->WorldToPanel(*_cameraUI, worldPosition);
    const auto bounds = _widgetRoot->WorldBound();
    return {panel.x - bounds.x, panel.y - bounds.y};
}

}  // namespace Game::CoreKernel::EditorState::ContextMenu
