#include "Core/UISolution/ModalWindow.h"

#include "Engine/UI/Elements/UIDocument.h"

namespace Core::UISolution {

using Engine::UI::Elements::Button;
using Engine::UI::Elements::Label;
using Engine::UI::Elements::Make;
using Engine::UI::Elements::VisualElement;

namespace {
// The document's root, shared as the tree holds it.
std::shared_ptr<VisualElement> RootOf(Engine::UI::Elements::UIDocument& document) {
    return document.GetPanel().Root();
}
}  // namespace

ModalWindow::ModalWindow(Engine::UI::Elements::UIDocument& document) : ModalWindow(RootOf(document)) {}

ModalWindow::ModalWindow(std::shared_ptr<VisualElement> root)
    : _root(std::move(root)), _self(std::make_shared<ModalWindow*>(this)) {
    _container = Make<VisualElement>();
    _container->AddToClassList(CONTAINER_CLASS);
    _windowRoot = Make<VisualElement>();
    _windowRoot->AddToClassList(MODAL_WIN_CLASS);
    _container->Add(_windowRoot);
    _header = Make<VisualElement>(HEADER_ID);
    _body = Make<VisualElement>(BODY_ID);
    _footer = Make<VisualElement>(FOOTER_ID);
    _windowRoot->Add(_header);
    _windowRoot->Add(_body);
    _windowRoot->Add(_footer);
    _titleLabel = Make<Label>("Header");
    _titleLabel->SetName("title");
    _header->Add(_titleLabel);
    std::weak_ptr<ModalWindow*> self = _self;
    auto close = Make<Button>("", [self] {
        // Through the virtual call: a derived window's override takes the click.
        if (auto window = self.lock(); window && *window) (*window)->CloseClicked();
    });
    close->SetName("close-button");
    for (const char* c : {"button-primary", "cross-icon", "toolbar-button"}) close->AddToClassList(c);
    _header->Add(close);
}

ModalWindow::~ModalWindow() {
    *_self = nullptr;
    _container->RemoveFromHierarchy();
}

void ModalWindow::Show() {
    if (_isVisible) return;
    BeforeShow();
    _isVisible = true;
    _root->Add(_container);
    AfterShow();
}

void ModalWindow::Hide() {
    if (!_isVisible) return;
    BeforeHide();
    _isVisible = false;
    _container->RemoveFromHierarchy();
    AfterHide();
}

void ModalWindow::CloseClicked() {
    Hide();
    if (_onClose.Count() > 0) _onClose.Invoke();
}

}  // namespace Core::UISolution
