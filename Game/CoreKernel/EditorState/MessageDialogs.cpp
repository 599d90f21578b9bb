/*
 * Builds three message windows and fills them from their models: a bare progress text, a result
 * with one button and a question with two. Title and text are read from the model just before
 * showing, and a missing model gives empty strings. The answers of the last two go through
 * RunThenHide, which runs the model's handler while the window is still shown and hides it
 * afterwards.
 */
#include "Game/CoreKernel/EditorState/MessageDialogs.h"

#include "Core/UISolution/ButtonStyle.h"
#include "Core/UISolution/VisualElementExtension.h"
#include "Core/UISolution/VisualStyleExtension.h"
#include "Engine/UI/Elements/Collections.h"

namespace Game::CoreKernel::EditorState {

namespace Ext = Core::UISolution::VisualElementExtension;
using namespace Engine::UI::Elements;

namespace {

void CentreBody(VisualElement& body) {
    Ext::AddToClassList(body, {"content-center", "flex-grow"});
}

std::shared_ptr<Label> CentredLabel(VisualElement& parent) {
    auto label = Ext::AddLabel(parent, "");
    label->AddToClassList("text-center");
    return label;
}

// Runs the handler, then hides the window unless the handler destroyed it.
template <class Window>
void RunThenHide(Window& window, const std::weak_ptr<int>& alive, const std::function<void()>& handler) {
    // The handler may destroy the window, so only the weak pointer is consulted after it. That
    // pointer is a temporary made by the caller from _alive, not a member, and it expires when the
    // window releases its _alive.
    if (handler) handler();
    if (!alive.expired()) window.Hide();
}

}  // namespace

MessageModalWindow::MessageModalWindow(std::shared_ptr<VisualElement> root) : ModalWindowOf(std::move(root)) {
    // Without header and footer the window has no buttons of its own, so the code that showed it
    // has to hide it.
    Ext::SetVisible(Header(), false);
    Ext::SetVisible(Footer(), false);
    CentreBody(Body());
    _messageLabel = CentredLabel(Body());
}

void MessageModalWindow::Refresh() {
    _messageLabel->SetText(Model() ? Model()->Message : std::string());
}

InfoModalWindow::InfoModalWindow(std::shared_ptr<VisualElement> root) : ModalWindowOf(std::move(root)) {
    CentreBody(Body());
    auto scroll = Make<ScrollView>(ScrollViewMode::Vertical);
    // The text sits inside the scroll view, so a message taller than 1000 pixels scrolls and does
    // not stretch the window further.
    scroll->Style().maxHeight = Length::Px(1000.f);
    Body().Add(scroll);
    _messageLabel = CentredLabel(*scroll);
    _ok = Ext::AddButton(Footer(), "OK", [this] { Ok(); });
    _ok->AddToClassList(Core::UISolution::ButtonStyle::PRIMARY);
}

void InfoModalWindow::BeforeShow() {
    SetTitle(Model() ? Model()->Title : std::string());
    _messageLabel->SetText(Model() ? Model()->Message : std::string());
}

void InfoModalWindow::Ok() {
    // The conditional yields a new std::function, so the handler that runs is a copy and survives
    // a change of the model meanwhile.
    RunThenHide(*this, _alive, Model() ? Model()->OkHandler : nullptr);
}

YesNoModalWindow::YesNoModalWindow(std::shared_ptr<VisualElement> root) : ModalWindowOf(std::move(root)) {
    CentreBody(Body());
    _messageLabel = CentredLabel(Body());
    _yes = Core::UISolution::VisualStyleExtension::AddDefButton(Footer(), "YES", [this] { Answer(true); });
    _no = Ext::AddButton(Footer(), "NO", [this] { Answer(false); });
    _no->AddToClassList(Core::UISolution::ButtonStyle::PRIMARY);
}

void YesNoModalWindow::BeforeShow() {
    SetTitle(Model() ? Model()->Title : std::string());
    _messageLabel->SetText(Model() ? Model()->Message : std::string());
}

void YesNoModalWindow::Answer(bool yes) {
    // Also a copy, for the same reason; it stays empty without a model, and the answer then only
    // hides the window.
    std::function<void()> handler;
    if (Model()) handler = yes ? Model()->YesHandler : Model()->NoHandler;
    RunThenHide(*this, _alive, handler);
}

}  // namespace Game::CoreKernel::EditorState
