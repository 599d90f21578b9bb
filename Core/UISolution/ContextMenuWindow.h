#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Scene/Math.h"
#include "Engine/UI/Elements/Controls.h"

namespace Core::UISolution {

enum class ContextMenuItemType { Label = 0, Button = 1, Separator = 2 };

struct ContextMenuItemData {
    bool Enabled = true;  // a disabled entry is left out of the menu
    ContextMenuItemType Type = ContextMenuItemType::Label;
    std::string Text;
    std::vector<std::string> Style;  // empty: the default classes
    std::function<void()> Callback;
};

// The entries of a menu and where it opens (panel coordinates).
class ContextMenuSettings {
public:
    Engine::Scene::Vec2 Position;

    void SetPosition(Engine::Scene::Vec2 position) { Position = position; }
    // The top-left corner of the element's bounds; no element gives (0, 0).
    void SetPosition(const Engine::UI::Elements::VisualElement* element);
    void AddMenuItem(const std::string& text, std::vector<std::string> style = {});
    void AddMenuItem(const std::string& text, std::function<void()> callback,
                     std::vector<std::string> style = {});
    void AddSeparator();
    const std::vector<ContextMenuItemData>& MenuItems() const { return _menuItems; }

private:
    std::vector<ContextMenuItemData> _menuItems;
};

class ContextMenuModel {
public:
    virtual ~ContextMenuModel() = default;
    virtual Engine::Scene::Vec2 Position() const = 0;
    virtual void SetPosition(Engine::Scene::Vec2 position) = 0;
};

// A pop-up menu at a point of the root: a box of labels, buttons and separators over an
// overlay that covers the root, so a press outside the box closes the menu and reaches
// nothing beneath. A button entry hides the menu, then runs its callback.
class ContextMenuWindow {
public:
    explicit ContextMenuWindow(std::shared_ptr<Engine::UI::Elements::VisualElement> root);
    virtual ~ContextMenuWindow();
    ContextMenuWindow(const ContextMenuWindow&) = delete;
    ContextMenuWindow& operator=(const ContextMenuWindow&) = delete;

    // The settings' enabled entries, in order, replacing the box's; no show hooks run.
    void Show(const ContextMenuSettings& settings);
    void Show(Engine::Scene::Vec2 position);
    void Show(const Engine::UI::Elements::VisualElement& element);
    void SetPosition(Engine::Scene::Vec2 position);
    void Hide();
    bool IsShown() const { return _overlay->Parent() != nullptr; }

    void ResetMenuItems() { _menuInnerContainer->Clear(); }
    std::shared_ptr<Engine::UI::Elements::Label> AddLabel(const std::string& value,
                                                          const std::vector<std::string>& styles = {});
    std::shared_ptr<Engine::UI::Elements::Button> AddMenuItem(const std::string& value,
                                                              std::function<void()> callback,
                                                              const std::vector<std::string>& styles = {});
    void AddSeparator();
    void AddElement(std::shared_ptr<Engine::UI::Elements::VisualElement> element);

    Engine::UI::Elements::VisualElement& MenuRoot() const { return *_menuRoot; }
    Engine::UI::Elements::VisualElement& InnerContainer() const { return *_menuInnerContainer; }
    Engine::UI::Elements::VisualElement& Overlay() const { return *_overlay; }
    std::any UserData;
    Engine::Scene::Vec2 LastPosition;

protected:
    virtual void BeforeShow() {}
    virtual void AfterShow() {}
    virtual void BeforeHide() {}
    virtual void AfterHide() {}

private:
    std::shared_ptr<Engine::UI::Elements::VisualElement> _root;
    std::shared_ptr<Engine::UI::Elements::VisualElement> _overlay;
    std::shared_ptr<Engine::UI::Elements::VisualElement> _menuRoot;
    std::shared_ptr<Engine::UI::Elements::VisualElement> _menuInnerContainer;
    std::shared_ptr<ContextMenuWindow*> _self;
};

template <class TModel>
class ContextMenuWindowOf : public ContextMenuWindow {
public:
    using ContextMenuWindow::ContextMenuWindow;
    using ContextMenuWindow::Show;
    void Show(std::shared_ptr<TModel> model) {
        _model = std::move(model);
        Show(_model->Position());
    }
    const std::shared_ptr<TModel>& Model() const { return _model; }

private:
    std::shared_ptr<TModel> _model;
};

}  // namespace Core::UISolution
