/*
 * Wraps the frame built by WindowFrame in an outer container and makes that container the element
 * to show.
 */
#include "Core/UISolution/ModalWindow.h"

#include "Engine/UI/Elements/UIDocument.h"

namespace Core::UISolution {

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
    : WindowFrame(std::move(root), MODAL_WIN_CLASS) {
    _container = Make<VisualElement>();
    _container->AddToClassList(CONTAINER_CLASS);
    _container->Add(FrameElement());
    // Names the container rather than the frame, so that both enter and leave the root together.
    SetShownElement(_container);
}

}  // namespace Core::UISolution
