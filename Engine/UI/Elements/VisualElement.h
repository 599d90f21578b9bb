#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Scene/Math.h"
#include "Engine/UI/Elements/Events.h"
#include "Engine/UI/Elements/Style.h"

namespace Engine::UI::Elements {

class Panel;
class Painter;
class VisualElement;

// Position: the element takes pointer events. Ignore: they pass to what lies below, its
// children still take them.
enum class PickingMode { Position, Ignore };

// Registers and unregisters a behaviour's callbacks on its target.
class Manipulator {
public:
    virtual ~Manipulator() = default;
    VisualElement* Target() const { return _target; }

protected:
    virtual void RegisterCallbacksOnTarget() = 0;
    virtual void UnregisterCallbacksFromTarget() = 0;

private:
    friend class VisualElement;
    VisualElement* _target = nullptr;
};

// One node of the code-built UI: a box laid out by its style, drawn, and sent events.
// Parents own their children; a child keeps a plain pointer to its parent.
class VisualElement : public std::enable_shared_from_this<VisualElement> {
public:
    using CallbackId = std::uint64_t;

    VisualElement() = default;
    explicit VisualElement(std::string name) : _name(std::move(name)) {}
    virtual ~VisualElement();
    VisualElement(const VisualElement&) = delete;
    VisualElement& operator=(const VisualElement&) = delete;

    // The element kind that style selectors name.
    virtual std::string_view TypeName() const { return "VisualElement"; }

    const std::string& Name() const { return _name; }
    void SetName(std::string name);

    // Style classes.
    void AddToClassList(const std::string& name);
    void RemoveFromClassList(const std::string& name);
    void ToggleInClassList(const std::string& name);
    void EnableInClassList(const std::string& name, bool on);
    bool ClassListContains(std::string_view name) const;
    const std::vector<std::string>& ClassList() const { return _classes; }

    std::any& UserData() { return _userData; }
    PickingMode GetPickingMode() const { return _picking; }
    void SetPickingMode(PickingMode mode) { _picking = mode; }

    // Tree. Add and Insert go to the content container (the element itself unless a
    // control says otherwise); Hierarchy* work on the element's own children.
    void Add(std::shared_ptr<VisualElement> child);
    void Insert(int index, std::shared_ptr<VisualElement> child);
    void Remove(const std::shared_ptr<VisualElement>& child);
    void Remove(VisualElement* child);
    void RemoveFromHierarchy();
    void Clear();
    int IndexOf(const VisualElement* child) const;
    int ChildCount() const { return static_cast<int>(ContentContainer()->_children.size()); }
    std::shared_ptr<VisualElement> ChildAt(int index) const;
    VisualElement* Parent() const { return _parent; }
    void HierarchyAdd(std::shared_ptr<VisualElement> child) {
        HierarchyInsert(static_cast<int>(_children.size()), std::move(child));
    }
    void HierarchyInsert(int index, std::shared_ptr<VisualElement> child);
    const std::vector<std::shared_ptr<VisualElement>>& HierarchyChildren() const { return _children; }
    virtual VisualElement* ContentContainer() { return this; }
    const VisualElement* ContentContainer() const {
        return const_cast<VisualElement*>(this)->ContentContainer();
    }
    Panel* GetPanel() const { return _panel; }

    // First descendant (depth first, the element itself excluded) of that name or class.
    std::shared_ptr<VisualElement> Q(std::string_view name) const;
    std::shared_ptr<VisualElement> QClass(std::string_view className) const;
    template <class T>
    std::shared_ptr<T> Q(std::string_view name) const {
        return std::dynamic_pointer_cast<T>(Q(name));
    }

    // What code sets on this element; it wins over the style sheet.
    StyleValues& Style() {
        MarkDirty();
        return _inline;
    }
    const ComputedStyle& Resolved() const;
    // Shown in the layout (display not none), here and in every ancestor.
    bool Visible() const;

    // The element's rectangle in panel coordinates, laid out first when anything changed.
    Engine::Scene::Rect WorldBound() const;
    // The box inside the border and padding.
    Engine::Scene::Rect ContentRect() const;
    Engine::Scene::Rect LayoutRect() const { return _rect; }

    bool EnabledSelf() const { return _enabled; }
    bool EnabledInHierarchy() const;
    void SetEnabled(bool enabled);
    bool Focusable() const { return _focusable; }
    void SetFocusable(bool focusable) { _focusable = focusable; }
    bool HasFocus() const { return _focused; }
    void Focus();
    void Blur();
    bool Hovered() const { return _hovered; }
    bool Active() const { return _active; }
    bool Checked() const { return _checked; }
    // Whether children are drawn and hit only inside this element's box.
    bool ClipsChildren() const { return _clips; }

    // Callbacks: bubbling ones run at the target and on the way up, trickle-down ones on
    // the way down and at the target before the bubbling ones.
    template <class E>
    CallbackId RegisterCallback(std::function<void(E&)> callback, TrickleDown trickle = TrickleDown::No) {
        return AddCallback(E::StaticTypeId(), trickle,
                           [cb = std::move(callback)](EventBase& e) { cb(static_cast<E&>(e)); });
    }
    void UnregisterCallback(CallbackId id);
    // Sends the event through the path root → this → root.
    void SendEvent(EventBase& event);

    void AddManipulator(std::shared_ptr<Manipulator> manipulator);
    void RemoveManipulator(const std::shared_ptr<Manipulator>& manipulator);

    // Pointer capture by pointer id, through the panel.
    void CapturePointer(int pointerId);
    void ReleasePointer(int pointerId);
    bool HasPointerCapture(int pointerId) const;

    // A style, state or tree change: the panel restyles and lays out before the next read.
    void MarkDirty() const;

    // Layout hooks: the size the element's own content asks for (text, an image), given
    // the width it may take; and the placement of its children in its content box.
    virtual Engine::Scene::Vec2 MeasureContent(float availableWidth) const;
    virtual void LayoutChildren(Engine::Scene::Rect content);
    // Drawing: its box, its content, then its children.
    virtual void Paint(Painter& painter) const;
    virtual void PaintContent(Painter& painter) const;
    // Called as the element joins and leaves a panel.
    virtual void OnAttach() {}
    virtual void OnDetach() {}

protected:
    // The style as the last layout resolved it (for drawing; reading it lays out nothing).
    const ComputedStyle& Computed() const { return _computed; }
    void SetChecked(bool checked);
    void SetClipsChildren(bool clips) { _clips = clips; }
    // Type defaults for the style (a button's padding), applied under the sheet.
    virtual void ApplyTypeStyle(ComputedStyle&) const {}

private:
    friend class Panel;
    friend class Dispatcher;
    friend class LayoutEngine;
    friend class StyleSheet;

    struct Callback {
        CallbackId id = 0;
        const void* type = nullptr;
        TrickleDown trickle = TrickleDown::No;
        std::function<void(EventBase&)> run;
        bool removed = false;
    };
    CallbackId AddCallback(const void* type, TrickleDown trickle, std::function<void(EventBase&)> run);
    void SetPanel(Panel* panel);
    void SetHovered(bool on);
    void SetActive(bool on);
    void SetFocused(bool on);

    std::string _name;
    std::vector<std::string> _classes;
    std::any _userData;
    PickingMode _picking = PickingMode::Position;
    VisualElement* _parent = nullptr;
    Panel* _panel = nullptr;
    std::vector<std::shared_ptr<VisualElement>> _children;
    std::vector<std::shared_ptr<Callback>> _callbacks;
    std::vector<std::shared_ptr<Manipulator>> _manipulators;
    StyleValues _inline;
    mutable ComputedStyle _computed;
    Engine::Scene::Rect _rect{};
    bool _enabled = true;
    bool _focusable = false;
    bool _focused = false;
    bool _hovered = false;
    bool _active = false;
    bool _checked = false;
    bool _clips = false;
};

// Makes an element of that kind, shared as the tree holds it.
template <class T, class... Args>
std::shared_ptr<T> Make(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

}  // namespace Engine::UI::Elements
