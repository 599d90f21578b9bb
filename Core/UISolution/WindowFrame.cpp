/*
 * Builds the frame shared by the kit's windows and moves it in and out of the root. Show and Hide
 * act only on a real change of state, with their hooks around it; the close button goes through
 * CloseClicked.
 */
#include "Core/UISolution/WindowFrame.h"

namespace Core::UISolution {

using Engine::UI::Elements::Button;
using Engine::UI::Elements::Label;
using Engine::UI::Elements::Make;
using Engine::UI::Elements::VisualElement;

WindowFrame::WindowFrame(std::shared_ptr<VisualElement> root, const char* frameClass)
    : _root(std::move(root)), _self(std::make_shared<WindowFrame*>(this)) {
    _windowRoot = Make<VisualElement>();
    _windowRoot->AddToClassList(frameClass);
    _shown = _windowRoot;
    _header = Make<VisualElement>(HEADER_ID);
    _body = Make<VisualElement>(BODY_ID);
    _footer = Make<VisualElement>(FOOTER_ID);
    _windowRoot->Add(_header);
    _windowRoot->Add(_body);
    _windowRoot->Add(_footer);
    _titleLabel = Make<Label>("Header");
    _titleLabel->SetName("title");
    _header->Add(_titleLabel);
    // The click handler holds the window weakly, so the button neither keeps it alive nor calls
    // one already destroyed.
    std::weak_ptr<WindowFrame*> self = _self;
    auto close = Make<Button>("", [self] {
        // Through the virtual call: a derived window's override takes the click.
        if (auto window = self.lock(); window && *window) (*window)->CloseClicked();
    });
    close->SetName("close-button");
    for (const char* c : {"button-primary", "cross-icon", "toolbar-button"}) close->AddToClassList(c);
    _header->Add(close);
}

WindowFrame::~WindowFrame() {
    *_self = nullptr;
    _shown->RemoveFromHierarchy();
}

void WindowFrame::Show() {
    if (_isVisible) return;
    BeforeShow();
    // The flag is set between the hooks: BeforeShow still sees a hidden window, and a Show called
    // from AfterShow returns at once.
    _isVisible = true;
    _root->Add(_shown);
    AfterShow();
}

void WindowFrame::Hide() {
    if (!_isVisible) return;
    BeforeHide();
    _isVisible = false;
    _shown->RemoveFromHierarchy();
    AfterHide();
}

void WindowFrame::CloseClicked() {
    Hide();
    // Hide does nothing on a hidden window, but the handlers are still raised.
    if (_onClose.Count() > 0) _onClose.Invoke();
}

}  // namespace Core::UISolution
