#pragma once

#include <memory>

#include "Core/UISolution/WindowFrame.h"
#include "Engine/UI/Elements/Controls.h"

namespace Engine::UI::Elements {
class UIDocument;
}

namespace Core::UISolution {

// A dialog with a header (title and close button), a body and a footer, shown above
// everything its root already holds by appending its container as the root's last child.
// It neither sizes nor places itself, nor blocks input: the style sheet's rule for the
// container decides whether it covers what lies beneath.
class ModalWindow : public WindowFrame {
public:
    static constexpr const char* CONTAINER_CLASS = "modal-window-root-container";
    static constexpr const char* MODAL_WIN_CLASS = "modal-window";

    explicit ModalWindow(Engine::UI::Elements::UIDocument& document);
    explicit ModalWindow(std::shared_ptr<Engine::UI::Elements::VisualElement> root);

    // The outer container and the frame, for tests and layout checks.
    const std::shared_ptr<Engine::UI::Elements::VisualElement>& Container() const { return _container; }
    const std::shared_ptr<Engine::UI::Elements::VisualElement>& Frame() const { return FrameElement(); }

private:
    std::shared_ptr<Engine::UI::Elements::VisualElement> _container;
};

// A modal window shown with a model; the model stays until the next Show replaces it.
template <class TModel>
class ModalWindowOf : public WindowWithModel<ModalWindow, TModel> {
public:
    using WindowWithModel<ModalWindow, TModel>::WindowWithModel;
};

}  // namespace Core::UISolution
