/*
 * Places context menu models at board positions and shows them in windows kept per window type.
 * Show gets the point from GetContextMenuPosition, writes it to the model and then hands the model
 * to the window. Initialize has to run before Show and ContextMenuWindow, since it sets the root
 * and the window they use.
 */
#pragma once

#include <map>
#include <memory>
#include <typeindex>

#include "Core/UISolution/ContextMenuWindow.h"
#include "Game/CoreKernel/EditorState/ContextMenu/IContextMenuController.h"

namespace Engine::Container {
class Injector;
}
namespace Engine::Render {
class Camera;
}
namespace Engine::UI::Elements {
class UIDocument;
}

namespace Game::CoreKernel::EditorState::ContextMenu {

// Places the kit's context menus next to board objects, relative to the HUD's
// "widget-container"; one window per window type, made on first use.
class LevelEditorContextMenuController final : public IContextMenuController {
public:
    void Inject(Engine::Container::Injector& in);
    // The document converts world points; without one (or a camera) positions stay (0, 0).
    void Initialize(std::shared_ptr<Engine::UI::Elements::VisualElement> root,
                    std::weak_ptr<Engine::UI::Elements::UIDocument> document = {});

    Core::UISolution::ContextMenuWindow& ContextMenuWindow() override { return *_editorMenuSettings; }
    Engine::Scene::Vec2 GetContextMenuPosition(Engine::Scene::Vec3 worldPosition) const override;

    template <class TWindow, class TModel>
    void Show(Engine::Scene::Vec3 worldPosition, const std::shared_ptr<TModel>& model) {
        model->SetPosition(GetContextMenuPosition(worldPosition));
        // For a window type not seen before, operator[] inserts an empty pointer; the reference
        // lets the next line fill that same map slot.
        auto& window = _contentElements[std::type_index(typeid(TWindow))];
        if (!window) window = std::make_shared<TWindow>(_root);
        // The map stores base pointers, so the cast is needed to reach the Show of TWindow that
        // takes this model.
        if (auto typed = std::dynamic_pointer_cast<TWindow>(window)) typed->Show(model);
    }
    std::size_t WindowCount() const { return _contentElements.size(); }
    bool HasWidgetRoot() const { return _widgetRoot != nullptr; }

private:
    std::shared_ptr<Engine::Render::Camera> _cameraUI;
    // Held weakly, so this controller does not keep the document alive; each position lookup locks
    // it again.
    std::weak_ptr<Engine::UI::Elements::UIDocument> _document;
    std::shared_ptr<Engine::UI::Elements::VisualElement> _root, _widgetRoot;
    std::shared_ptr<Core::UISolution::ContextMenuWindow> _editorMenuSettings;
    std::map<std::type_index, std::shared_ptr<Core::UISolution::ContextMenuWindow>> _contentElements;
};

}  // namespace Game::CoreKernel::EditorState::ContextMenu
