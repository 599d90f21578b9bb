#pragma once

#include <memory>
#include <string>

namespace Engine::UI::Elements {
class UIDocument;
}
namespace Core::UISolution {
class WidgetWindow;
class ContextMenuWindow;
}  // namespace Core::UISolution
namespace Game::CoreKernel::EditorState {
class YesNoModalWindow;
}

// The demo's page of the editor's window kit: a yes/no question over a widget window and
// an open context menu, styled by the kit's style sheet.
struct WindowKitPage {
    std::shared_ptr<Engine::UI::Elements::UIDocument> document;
    std::unique_ptr<Core::UISolution::WidgetWindow> widget;
    std::unique_ptr<Core::UISolution::ContextMenuWindow> menu;
    std::unique_ptr<Game::CoreKernel::EditorState::YesNoModalWindow> question;
    int answers = 0;

    ~WindowKitPage();
    static std::shared_ptr<WindowKitPage> Build(const std::string& styleSheetPath);
};
