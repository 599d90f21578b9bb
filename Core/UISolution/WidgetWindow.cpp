#include "Core/UISolution/WidgetWindow.h"

#include "Core/UISolution/Placement.h"
#include "Engine/UI/Elements/UIDocument.h"

namespace Core::UISolution {

using Engine::Scene::Vec2;
using Engine::Scene::Vec3;
using namespace Engine::UI::Elements;

VisualElement& WidgetWindowManipulator::WidgetRoot() const {
    return _widget->WindowRoot();
}

void WidgetWindowManipulator::SetToPosition(Vec3 position) {
    auto& frame = WidgetRoot();
    Vec2 clamped = ClampInto(_widget->Root(), frame, {position.x, position.y});
    frame.Style().translate = clamped;
}

void WidgetWindowManipulator::RegisterCallbacksOnTarget() {
    auto* target = Target();
    _down = target->RegisterCallback<PointerDownEvent>([this](PointerDownEvent& e) {
        Vec2 at = WidgetRoot().Resolved().translate;
        _widgetStartPosition = {at.x, at.y, _widgetStartPosition.z};
        _pointerStartPosition = {e.position.x, e.position.y, 0.f};
        Target()->CapturePointer(e.pointerId);
        _enabled = true;
    });
    _move = target->RegisterCallback<PointerMoveEvent>([this](PointerMoveEvent& e) {
        if (!_enabled || !Target()->HasPointerCapture(e.pointerId)) return;
        SetToPosition({_widgetStartPosition.x + e.position.x - _pointerStartPosition.x,
                       _widgetStartPosition.y + e.position.y - _pointerStartPosition.y,
                       _widgetStartPosition.z});
    });
    _up = target->RegisterCallback<PointerUpEvent>([this](PointerUpEvent& e) {
        if (!_enabled || !Target()->HasPointerCapture(e.pointerId)) return;
        Target()->ReleasePointer(e.pointerId);
        _enabled = false;
    });
}

void WidgetWindowManipulator::UnregisterCallbacksFromTarget() {
    for (auto id : {_down, _move, _up}) Target()->UnregisterCallback(id);
}

WidgetWindow::WidgetWindow(UIDocument& document) : WidgetWindow(document.GetPanel().Root()) {}

WidgetWindow::WidgetWindow(std::shared_ptr<VisualElement> root)
    : _root(std::move(root)), _self(std::make_shared<WidgetWindow*>(this)) {
    _windowRoot = Make<VisualElement>();
    _windowRoot->AddToClassList(WIDGET_WIN_CLASS);
    _header = Make<VisualElement>(HEADER_ID);
    _body = Make<VisualElement>(BODY_ID);
    _footer = Make<VisualElement>(FOOTER_ID);
    _windowRoot->Add(_header);
    _windowRoot->Add(_body);
    _windowRoot->Add(_footer);
    _titleLabel = Make<Label>("Header");
    _titleLabel->SetName("title");
    _header->Add(_titleLabel);
    std::weak_ptr<WidgetWindow*> self = _self;
    auto close = Make<Button>("", [self] {
        if (auto window = self.lock(); window && *window) (*window)->CloseClicked();
    });
    close->SetName("close-button");
    for (const char* c : {"button-primary", "cross-icon", "toolbar-button"}) close->AddToClassList(c);
    _header->Add(close);
    _manipulator = std::make_shared<WidgetWindowManipulator>(*this);
    _header->AddManipulator(_manipulator);
}

WidgetWindow::~WidgetWindow() {
    *_self = nullptr;
    _header->RemoveManipulator(_manipulator);
    _windowRoot->RemoveFromHierarchy();
}

void WidgetWindow::Show() {
    if (_isVisible) return;
    BeforeShow();
    _isVisible = true;
    _root->Add(_windowRoot);
    AfterShow();
}

void WidgetWindow::Hide() {
    if (!_isVisible) return;
    BeforeHide();
    _isVisible = false;
    _windowRoot->RemoveFromHierarchy();
    AfterHide();
}

void WidgetWindow::CloseClicked() {
    Hide();
    if (_onClose.Count() > 0) _onClose.Invoke();
}

}  // namespace Core::UISolution
