/*
 * Gates an alert's confirm button on typed text. SetInput subscribes to the field, each edit goes
 * through Validate, and the outcome picks the Positive or Disabled mode; each show starts the
 * cycle again from an empty field.
 */
#include "Core/UI/Windows/ConfirmWindow.h"

#include <algorithm>
#include <cctype>

#include "Core/UI/StateViews/StateViewContainer.h"
#include "Engine/UI/InputField.h"

namespace Core::UI {

namespace {

bool IsSpace(char c) {
    // The cast matters: isspace is undefined for negative values, which a plain char outside ASCII
    // can have.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

void ConfirmWindow::SetInput(const std::shared_ptr<Engine::UI::InputField>& input) {
    _input = input;
    if (!input) return;
    // The field sits in the window's own tree, so a strong capture would form a cycle.
    std::weak_ptr<ConfirmWindow> weak = SharedFromThis<ConfirmWindow>();
    input->OnValueChanged.Add([weak](const std::string& text) {
        if (auto window = weak.lock(); window && Engine::Scene::IsAlive(window)) window->OnInputChange(text);
    });
}

bool ConfirmWindow::Validate(const std::string& text) {
    auto begin = std::find_if_not(text.begin(), text.end(), IsSpace);
    // The backward search stops at begin, so text of spaces alone gives an empty range and fails.
    // " 42 " is cut to "42" and passes.
    auto end = std::find_if_not(text.rbegin(), std::string::const_reverse_iterator(begin), IsSpace).base();
    const std::string word = ConfirmationWord;
    // Given both ends, equal compares lengths too, so "4" and "421" fail.
    return std::equal(begin, end, word.begin(), word.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

void ConfirmWindow::OnInputChange(const std::string& text) {
    AlertBehaviour::SetButtonState(
        Views().confirmButton.lock(),
        ButtonModeName(Validate(text) ? ButtonMode::Positive : ButtonMode::Disabled));
}

Engine::Tasks::Task<> ConfirmWindow::ShowInitiation(Engine::Tasks::CancellationToken token) {
    auto self = SharedFromThis<ConfirmWindow>();
    // The base goes first: it sets the button from ConfirmState, which the last line must
    // override.
    co_await self->AbstractAlertWindow<ConfirmWindowModel>::ShowInitiation(token);
    if (auto input = self->_input.lock(); input && Engine::Scene::IsAlive(input)) {
        input->SetTextWithoutNotify("");
        input->Select();
        input->ActivateInputField();
    }
    // Called by hand because the field was emptied without notifying; empty text fails Validate,
    // so the button starts disabled.
    self->OnInputChange("");
}

}  // namespace Core::UI
