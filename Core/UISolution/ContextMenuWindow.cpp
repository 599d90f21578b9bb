/*
 * Builds and runs a pop-up menu from an overlay, a box within it and an inner container for the
 * entries. Showing attaches the overlay to the root and then places the box; hiding detaches the
 * overlay but keeps the entries. Callbacks reach the window through a shared cell holding its
 * address, which the destructor clears, because the elements they sit on may outlive the window.
 */
#include "Core/UISolution/ContextMenuWindow.h"

#include "Core/UISolution/Placement.h"

namespace Core::UISolution {

using Engine::Scene::Vec2;
using namespace Engine::UI::Elements;

// Takes the corner once; the stored position does not follow an element that moves later.
void ContextMenuSettings::SetPosition(const VisualElement* element) {
    Position = element ? element->WorldBound().Min() : Vec2{0.f, 0.f};
}

void ContextMenuSettings::AddMenuItem(const std::string& text, std::vector<std::string> style) {
    // The values are given in the field order of ContextMenuItemData, so reordering its fields
    // means changing the three calls here.
    _menuItems.push_back({true, ContextMenuItemType::Label, text, std::move(style), {}});
}

void ContextMenuSettings::AddMenuItem(const std::string& text, std::function<void()> callback,
                                      std::vector<std::string> style) {
    // The entry is a button even when the callback is empty; pressing it then just hides the menu.
    _menuItems.push_back({true, ContextMenuItemType::Button, text, std::move(style), std::move(callback)});
}

void ContextMenuSettings::AddSeparator() {
    _menuItems.push_back({true, ContextMenuItemType::Separator, {}, {}, {}});
}

ContextMenuWindow::ContextMenuWindow(std::shared_ptr<VisualElement> root)
    : _root(std::move(root)), _self(std::make_shared<ContextMenuWindow*>(this)) {
    _overlay = Make<VisualElement>();
    for (const char* c : {"flex-grow", "expand-max", "absolute-position"}) _overlay->AddToClassList(c);
    std::weak_ptr<ContextMenuWindow*> self = _self;
    _overlay->RegisterCallback<PointerDownEvent>([self](PointerDownEvent& e) {
        auto window = self.lock();
        if (!window || !*window) return;
        auto box = (*window)->_menuRoot->WorldBound();
        // A press inside the box goes on to the entries; only one outside is stopped and closes
        // the menu.
        if (box.Contains(e.position)) return;
        e.StopPropagation();
        (*window)->Hide();
    });
    _menuRoot = Make<VisualElement>();
    for (const char* c : {"absolute-position", "widget-window"}) _menuRoot->AddToClassList(c);
    _menuInnerContainer = Make<VisualElement>("body");
    _menuRoot->Add(_menuInnerContainer);
    _overlay->Add(_menuRoot);
}

// Clearing the cell makes a callback that still finds it do nothing to the dead window.
ContextMenuWindow::~ContextMenuWindow() {
    *_self = nullptr;
    _overlay->RemoveFromHierarchy();
}

void ContextMenuWindow::Show(const ContextMenuSettings& settings) {
    // Entries added by hand are lost here too; the overloads taking a point or an element keep the
    // box as it is.
    ResetMenuItems();
    for (const auto& item : settings.MenuItems()) {
        if (!item.Enabled) continue;
        switch (item.Type) {
            case ContextMenuItemType::Separator:
                AddSeparator();
                break;
            case ContextMenuItemType::Button:
                AddMenuItem(item.Text, item.Callback, item.Style);
                break;
            case ContextMenuItemType::Label:
                AddLabel(item.Text, item.Style);
                break;
        }
    }
    // Attached before placing, so that the box is in the root's tree when its bounds are read.
    _root->Add(_overlay);
    SetPosition(settings.Position);
}

void ContextMenuWindow::Show(Vec2 position) {
    // Runs before the overlay is attached, so an override can still fill the box; AfterShow finds
    // the position already set.
    BeforeShow();
    _root->Add(_overlay);
    SetPosition(position);
    AfterShow();
}

void ContextMenuWindow::Show(const VisualElement& element) {
    Show(element.WorldBound().Min());
}

void ContextMenuWindow::SetPosition(Vec2 position) {
    // Keeps the adjusted point, not the requested one: (-20, 30) in a root with ample room is
    // stored as (0, 30).
    LastPosition = ClampInto(*_root, *_menuRoot, position);
    _menuRoot->Style().translate = LastPosition;
}

void ContextMenuWindow::Hide() {
    // Hiding a hidden menu runs no hooks, so repeated calls are harmless.
    if (!IsShown()) return;
    BeforeHide();
    _overlay->RemoveFromHierarchy();
    AfterHide();
}

std::shared_ptr<Label> ContextMenuWindow::AddLabel(const std::string& value,
                                                   const std::vector<std::string>& styles) {
    auto label = Make<Label>(value);
    // Given styles replace the alignment class here, whereas AddMenuItem keeps it and replaces
    // only the button look.
    if (styles.empty())
        label->AddToClassList("text-align-left");
    else
        for (const auto& s : styles) label->AddToClassList(s);
    _menuInnerContainer->Add(label);
    return label;
}

std::shared_ptr<Button> ContextMenuWindow::AddMenuItem(const std::string& value,
                                                       std::function<void()> callback,
                                                       const std::vector<std::string>& styles) {
    std::weak_ptr<ContextMenuWindow*> self = _self;
    auto button = Make<Button>(value, [self, callback = std::move(callback)] {
        // Hiding comes first, so a callback that opens this menu again does not have it closed
        // straight afterwards.
        if (auto window = self.lock(); window && *window) (*window)->Hide();
        if (callback) callback();
    });
    button->AddToClassList("text-align-left");
    if (styles.empty())
        button->AddToClassList("button-secondary");
    else
        for (const auto& s : styles) button->AddToClassList(s);
    _menuInnerContainer->Add(button);
    return button;
}

void ContextMenuWindow::AddSeparator() {
    auto separator = Make<VisualElement>();
    separator->AddToClassList("separator");
    _menuInnerContainer->Add(separator);
}

void ContextMenuWindow::AddElement(std::shared_ptr<VisualElement> element) {
    _menuInnerContainer->Add(std::move(element));
}

}  // namespace Core::UISolution
