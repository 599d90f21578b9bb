/*
 * Collects a base name and, for several items, a starting number, and gives the caller the
 * finished list of names. The fields write each edit into _newValue and _countValue, from which
 * Names builds the list on demand. Show sets these values before the base Show, so BeforeShow can
 * copy them into the fields.
 */
#include "Game/CoreKernel/EditorState/RenameModalWindow.h"

#include <fmt/format.h>

#include "Core/UISolution/VisualElementExtension.h"
#include "Core/UISolution/VisualStyleExtension.h"

namespace Game::CoreKernel::EditorState {

namespace Ext = Core::UISolution::VisualElementExtension;
using namespace Engine::UI::Elements;

RenameModalWindow::RenameModalWindow(std::shared_ptr<VisualElement> root) : ModalWindow(std::move(root)) {
    SetTitle("Rename");
    auto row = Ext::AddEmpty(Body());
    Ext::AddToClassList(*row, {"horizontal-layout", "align_flex-end", "inner-group"});
    _nameField = Ext::Add(*row, "New Name", std::string(), [this](const std::string& v) { _newValue = v; });
    Ext::AddToClassList(*_nameField, {"flex-grow", "vertical-layout"});
    _numberField = Ext::Add(*row, "Number", 0, [this](int v) { _countValue = v; });
    Ext::AddToClassList(*_numberField, {"vertical-layout"});
    _numberField->Style().width = Length::Percent(30.f);
    _apply = Core::UISolution::VisualStyleExtension::AddDefButton(Footer(), "Apply", [this] { Apply(); });
}

void RenameModalWindow::Show(Callback callback, int amount, std::string oldName) {
    _renameCallback = std::move(callback);
    _countValue = 0;
    _amountItems = amount;
    _newValue = std::move(oldName);
    ModalWindow::Show();
}

void RenameModalWindow::BeforeShow() {
    // Written without notice, since the values come from the members the notices would set.
    _nameField->SetValueWithoutNotify(_newValue);
    _numberField->SetValueWithoutNotify(_countValue);
    Ext::SetVisible(*_numberField, _amountItems > 1);
}

std::vector<std::string> RenameModalWindow::Names() const {
    // One item, or none, gets the bare name without a number.
    if (_amountItems <= 1) return {_newValue};
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(_amountItems));
    // Base "lv", start 7 and three items give lv_0007, lv_0008 and lv_0009. Four digits are a
    // minimum: 12345 is written in full.
    for (int i = 0; i < _amountItems; ++i)
        names.push_back(fmt::format("{0}_{1:04}", _newValue, _countValue + i));
    return names;
}

void RenameModalWindow::Apply() {
    // An empty name is not accepted: the window stays open and the callback is kept.
    if (_newValue.empty()) return;
    // Copied because Hide leads to BeforeHide, which clears the member.
    auto callback = _renameCallback;
    const auto names = Names();
    // Hidden first: the callback may open this window again.
    Hide();
    if (callback) callback(names);
}

}  // namespace Game::CoreKernel::EditorState
