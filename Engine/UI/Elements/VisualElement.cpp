/*
 * Keeps the element tree, the classes, states and callbacks of its nodes, and draws them. Changes
 * mark the panel dirty rather than laying out at once; Resolved, WorldBound and ContentRect ask
 * the panel for a layout before they read, while Paint uses the last result as it stands. Tree
 * changes pass through HierarchyInsert and Remove, which keep the parent pointer, the child list
 * and the panel pointer of the whole subtree in step. Focus and pointer capture belong to the
 * panel, and elements pass such requests on to it.
 */
#include "Engine/UI/Elements/VisualElement.h"

#include <algorithm>

#include "Engine/Render/Sprite.h"
#include "Engine/UI/Elements/Painter.h"
#include "Engine/UI/Elements/Panel.h"

namespace Engine::UI::Elements {

namespace {
// One counter serves all elements, and the first id is 1, so the 0 in a fresh Callback is never an
// id handed out.
std::uint64_t NextCallbackId() {
    static std::uint64_t next = 0;
    return ++next;
}
}  // namespace

VisualElement::~VisualElement() {
    // Children may outlive this element through other shared pointers, and their plain parent
    // pointer would then dangle.
    for (auto& child : _children) child->_parent = nullptr;
}

void VisualElement::SetName(std::string name) {
    _name = std::move(name);
    MarkDirty();
}

void VisualElement::AddToClassList(const std::string& name) {
    // A name is held at most once, which is why RemoveFromClassList can stop after erasing one
    // entry.
    if (ClassListContains(name)) return;
    _classes.push_back(name);
    MarkDirty();
}

void VisualElement::RemoveFromClassList(const std::string& name) {
    auto it = std::find(_classes.begin(), _classes.end(), name);
    if (it == _classes.end()) return;
    _classes.erase(it);
    MarkDirty();
}

void VisualElement::ToggleInClassList(const std::string& name) {
    EnableInClassList(name, !ClassListContains(name));
}

void VisualElement::EnableInClassList(const std::string& name, bool on) {
    if (on)
        AddToClassList(name);
    else
        RemoveFromClassList(name);
}

bool VisualElement::ClassListContains(std::string_view name) const {
    return std::find(_classes.begin(), _classes.end(), name) != _classes.end();
}

// The container may be an inner element of a control, so the index is taken from its child list,
// not from this one's.
void VisualElement::Add(std::shared_ptr<VisualElement> child) {
    auto* container = ContentContainer();
    container->HierarchyInsert(static_cast<int>(container->_children.size()), std::move(child));
}

void VisualElement::Insert(int index, std::shared_ptr<VisualElement> child) {
    ContentContainer()->HierarchyInsert(index, std::move(child));
}

// Makes child a direct child at that index, taking it from its present parent if it has one. Null,
// the element itself and any ancestor are ignored without a change.
void VisualElement::HierarchyInsert(int index, std::shared_ptr<VisualElement> child) {
    if (!child || child.get() == this) return;
    // An ancestor cannot become its own descendant.
    for (auto* up = _parent; up; up = up->_parent)
        if (up == child.get()) return;
    if (child->_parent) child->_parent->Remove(child.get());
    // Clamped only after the child has left its old parent, since that may be this same list.
    // Moving A to index 3 in A, B, C leaves two children, so the index becomes 2 and the result is
    // B, C, A.
    index = std::clamp(index, 0, static_cast<int>(_children.size()));
    child->_parent = this;
    _children.insert(_children.begin() + index, child);
    // Comes after the parent and the list are set, so that OnAttach already finds the element in
    // its place.
    child->SetPanel(_panel);
    MarkDirty();
}

void VisualElement::Remove(const std::shared_ptr<VisualElement>& child) {
    Remove(child.get());
}

// Works on the child's actual parent, not on this element, so children that Add placed in a
// content container are found as well. Null or a child without a parent is ignored.
void VisualElement::Remove(VisualElement* child) {
    auto* owner = child ? child->_parent : nullptr;
    if (!owner) return;
    auto& siblings = owner->_children;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == child; });
    if (it == siblings.end()) return;
    // Kept alive until the panel has forgotten it.
    auto keep = *it;
    siblings.erase(it);
    keep->_parent = nullptr;
    keep->SetPanel(nullptr);
    owner->MarkDirty();
}

void VisualElement::RemoveFromHierarchy() {
    if (_parent) _parent->Remove(this);
}

// Goes through Remove for every child, so that the panel forgets each one and OnDetach runs.
// Taking the last one first avoids shifting the rest.
void VisualElement::Clear() {
    auto* container = ContentContainer();
    while (!container->_children.empty()) container->Remove(container->_children.back().get());
}

int VisualElement::IndexOf(const VisualElement* child) const {
    const auto& list = ContentContainer()->_children;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == child) return static_cast<int>(i);
    // Also the answer for an element deeper in the tree: only direct children of the content
    // container are searched.
    return -1;
}

std::shared_ptr<VisualElement> VisualElement::ChildAt(int index) const {
    const auto& list = ContentContainer()->_children;
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(index)];
}

// Searches the real children rather than the content container's, so the inner parts of a control
// are found too. A child is tested before its own descendants, and those before its next sibling.
std::shared_ptr<VisualElement> VisualElement::Q(std::string_view name) const {
    for (const auto& child : _children) {
        if (child->_name == name) return child;
        if (auto found = child->Q(name)) return found;
    }
    return nullptr;
}

std::shared_ptr<VisualElement> VisualElement::QClass(std::string_view className) const {
    for (const auto& child : _children) {
        if (child->ClassListContains(className)) return child;
        if (auto found = child->QClass(className)) return found;
    }
    return nullptr;
}

// Without a panel there is nothing to lay out, and the last computed style is returned as it is.
const ComputedStyle& VisualElement::Resolved() const {
    if (_panel) _panel->Layout();
    return _computed;
}

bool VisualElement::Visible() const {
    for (const auto* e = this; e; e = e->_parent)
        if (e->Resolved().display == Display::None) return false;
    return true;
}

Engine::Scene::Rect VisualElement::WorldBound() const {
    if (_panel) _panel->Layout();
    return _rect;
}

Engine::Scene::Rect VisualElement::ContentRect() const {
    // WorldBound comes first because its layout also refreshes the computed style read below.
    auto r = WorldBound();
    const auto& s = _computed;
    float l = s.borderWidth + s.paddingLeft, t = s.borderWidth + s.paddingTop;
    // A width of 100 with border 2, left padding 5 and right padding 8 gives l = 7 and w = 100 - 7
    // - 2 - 8 = 83. Padding larger than the box gives 0, not a negative size.
    float w = std::max(0.f, r.width - l - s.borderWidth - s.paddingRight);
    float h = std::max(0.f, r.height - t - s.borderWidth - s.paddingBottom);
    return {r.x + l, r.y + t, w, h};
}

bool VisualElement::EnabledInHierarchy() const {
    for (const auto* e = this; e; e = e->_parent)
        if (!e->_enabled) return false;
    return true;
}

void VisualElement::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // Only disabling needs this: the panel drops what it holds on the element. Children have no
    // flag changed; EnabledInHierarchy finds the disabled ancestor by walking up.
    if (!enabled && _panel) _panel->Forget(this);
    MarkDirty();
}

void VisualElement::Focus() {
    if (_panel) _panel->Focus(this);
}

void VisualElement::Blur() {
    // The focus check keeps this call from taking the focus away from another element.
    if (_panel && _focused) _panel->Blur();
}

// The function built by RegisterCallback casts the event to its type without a check, so the type
// id stored beside it must be compared before it is run.
VisualElement::CallbackId VisualElement::AddCallback(const void* type, TrickleDown trickle,
                                                     std::function<void(EventBase&)> run) {
    auto callback = std::make_shared<Callback>();
    callback->id = NextCallbackId();
    callback->type = type;
    callback->trickle = trickle;
    callback->run = std::move(run);
    _callbacks.push_back(callback);
    return callback->id;
}

void VisualElement::UnregisterCallback(CallbackId id) {
    auto it = std::find_if(_callbacks.begin(), _callbacks.end(), [&](const auto& c) { return c->id == id; });
    if (it == _callbacks.end()) return;
    // A dispatch under way holds its own list: the flag keeps it from running there too.
    (*it)->removed = true;
    _callbacks.erase(it);
}

void VisualElement::SendEvent(EventBase& event) {
    Dispatcher::Dispatch(event, *this);
}

void VisualElement::AddManipulator(std::shared_ptr<Manipulator> manipulator) {
    // A manipulator serves one target at a time; one that is already attached must be removed from
    // its element first.
    if (!manipulator || manipulator->_target) return;
    // Set before registering, because the manipulator's hook reaches the element through Target().
    manipulator->_target = this;
    _manipulators.push_back(manipulator);
    manipulator->RegisterCallbacksOnTarget();
}

void VisualElement::RemoveManipulator(const std::shared_ptr<Manipulator>& manipulator) {
    auto it = std::find(_manipulators.begin(), _manipulators.end(), manipulator);
    if (it == _manipulators.end()) return;
    // The list may hold the last reference, and the manipulator must live through its own
    // unregistering. Its target is cleared after that, as the hook still needs it.
    auto keep = *it;
    _manipulators.erase(it);
    keep->UnregisterCallbacksFromTarget();
    keep->_target = nullptr;
}

void VisualElement::CapturePointer(int pointerId) {
    if (_panel) _panel->CapturePointer(this, pointerId);
}

void VisualElement::ReleasePointer(int pointerId) {
    if (_panel) _panel->ReleasePointer(this, pointerId);
}

bool VisualElement::HasPointerCapture(int pointerId) const {
    return _panel && _panel->Capturing(pointerId) == this;
}

// Does nothing outside a panel; changes made there are picked up because SetPanel marks the new
// panel dirty on joining.
void VisualElement::MarkDirty() const {
    if (_panel) _panel->MarkDirty();
}

Engine::Scene::Vec2 VisualElement::MeasureContent(float) const {
    return {0.f, 0.f};
}

void VisualElement::SetChecked(bool checked) {
    if (_checked == checked) return;
    _checked = checked;
    MarkDirty();
}

// Moves the subtree to another panel, or to none when null, parents before children. The early
// return skips the children too, which relies on a subtree sharing one panel pointer.
void VisualElement::SetPanel(Panel* panel) {
    if (_panel == panel) return;
    if (_panel) {
        // Forget and OnDetach run while the old panel pointer is still set, so the hook can still
        // reach the panel it is leaving. OnAttach runs once the new pointer is in place.
        _panel->Forget(this);
        _panel->MarkDirty();
        OnDetach();
    }
    _panel = panel;
    if (_panel) {
        _panel->MarkDirty();
        OnAttach();
    }
    for (auto& child : _children) child->SetPanel(panel);
}

void VisualElement::SetHovered(bool on) {
    if (_hovered == on) return;
    _hovered = on;
    MarkDirty();
}

void VisualElement::SetActive(bool on) {
    if (_active == on) return;
    _active = on;
    MarkDirty();
}

void VisualElement::SetFocused(bool on) {
    if (_focused == on) return;
    _focused = on;
    MarkDirty();
}

// Lays out nothing itself, so the panel must be laid out beforehand. An element with display none
// returns before the opacity is pushed, which leaves out its whole subtree and keeps pushes and
// pops paired.
void VisualElement::Paint(Painter& painter) const {
    const auto& s = _computed;
    if (s.display == Display::None) return;
    painter.PushOpacity(s.opacity);
    // A border counts only with both width and visible colour; an element with neither fill nor
    // border adds no box.
    if (s.backgroundColor.a > 0.f || (s.borderWidth > 0.f && s.borderColor.a > 0.f))
        painter.Box(_rect, s.borderRadius, s.backgroundColor, s.borderWidth, s.borderColor);
    // The image lies over the background and under the content. An address that resolves to no
    // sprite, or to one without a texture, is skipped.
    if (!s.backgroundImage.empty() && _panel)
        if (auto sprite = _panel->ResolveImage(s.backgroundImage); sprite && sprite->GetTexture())
            painter.Quad(sprite->GetTexture().get(), _rect, sprite->Uv(), {1.f, 1.f, 1.f, 1.f});
    PaintContent(painter);
    // Pushed after the element's own box and content, so the clip cuts the children alone.
    if (_clips) painter.PushClip(_rect);
    for (const auto& child : _children) child->Paint(painter);
    if (_clips) painter.PopClip();
    painter.PopOpacity();
}

void VisualElement::PaintContent(Painter&) const {}

}  // namespace Engine::UI::Elements
