#pragma once

#include <memory>
#include <vector>

#include "Core/UISolution/ContextMenuWindow.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Runtime/Signal.h"
#include "Engine/Scene/Math.h"
#include "Engine/UI/Elements/VisualElement.h"

namespace Engine::Container {
class Container;
}

namespace Game::Quillon::LevelEditor {

class IEditorMechanicModel;
class LevelEditorViewConfig;
class LevelModel;
class LevelModelEditor;
class MechanicEditorWindow;
class PaintManager;

// The level's goals panel as the board's menu opens it.
class IGoalsPanel {
public:
    virtual ~IGoalsPanel() = default;
    virtual void Show() = 0;
    // Panel coordinates; the panel keeps itself inside its root.
    virtual void SetToPosition(Engine::Scene::Vec3 position) = 0;
};

// Builds the goals panel on the HUD's root; optional, bound by whoever ships one.
class IGoalsPanelFactory {
public:
    virtual ~IGoalsPanelFactory() = default;
    virtual std::shared_ptr<IGoalsPanel> Create(std::shared_ptr<Engine::UI::Elements::VisualElement> root,
                                                Engine::Container::Container& container) const = 0;
};

// The board's context menu: "Goals" and one entry per mechanic on the cell under the
// pointer, each opening that mechanic's property window where the menu opened. A property
// window closes once its mechanic leaves the level or another level opens.
class ContextMenuController final : public std::enable_shared_from_this<ContextMenuController>,
                                    public Engine::Container::IInjectable {
public:
    explicit ContextMenuController(std::shared_ptr<Engine::UI::Elements::VisualElement> root);
    ~ContextMenuController() override;

    void Inject(Engine::Container::Injector& injector) override;

    void ShowContextMenu(Engine::Scene::Vec2 uiPosition);
    void ShowMechanicWindow(const std::shared_ptr<IEditorMechanicModel>& mechanic,
                            Engine::Scene::Vec2 uiPosition);
    void ShowGoalsPanel();
    // Property windows do not hold the editor's input back.
    bool IsAnyWindowOpen() const { return false; }
    void CloseMechanicWindows();

    Core::UISolution::ContextMenuWindow& MenuWindow() const { return *_menu; }
    std::vector<std::shared_ptr<MechanicEditorWindow>> OpenWindows() const;
    const std::shared_ptr<IGoalsPanel>& GoalsPanel() const { return _goalsPanel; }

private:
    struct OpenWindow {
        std::shared_ptr<MechanicEditorWindow> window;
        std::weak_ptr<IEditorMechanicModel> mechanic;
        std::weak_ptr<LevelModel> level;
    };
    void CloseWindowsLeftBehind();

    std::shared_ptr<Engine::UI::Elements::VisualElement> _root;
    std::shared_ptr<Core::UISolution::ContextMenuWindow> _menu;
    std::weak_ptr<Engine::Container::Container> _container;
    std::shared_ptr<LevelModelEditor> _modelEditor;
    std::shared_ptr<PaintManager> _paint;
    std::shared_ptr<LevelEditorViewConfig> _viewConfig;
    std::shared_ptr<IGoalsPanel> _goalsPanel;
    std::vector<OpenWindow> _windows;
    std::vector<Engine::Runtime::Connection> _connections;
};

}  // namespace Game::Quillon::LevelEditor
