/*
 * Keeps a line of text in two forms, code points for editing and UTF-8 for callers and listeners,
 * and turns typed input into changes of both. Text set by code goes through Assign, while keyboard
 * edits in OnUpdateSelected change the code points directly and encode them once at the end. Both
 * paths finish in Refresh, which updates the label and the placeholder. Input is read only while
 * the field is focused, and focus is given up only in DeactivateInputField, which announces the
 * final text.
 */
#include "Engine/UI/InputField.h"

#include "Engine/Text/Utf8.h"

#include <algorithm>

#include "Engine/Input/Input.h"
#include "Engine/Render/Font.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Text.h"

namespace Engine::UI {

using Engine::Input::Key;

namespace {

// Covers the C0 range, DEL and the C1 range, so a tab or line break that arrives as typed text is
// not inserted.
bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0);
}
// Surrogates and values above 0x10FFFF have no valid UTF-8 form, so they must not reach Encode.
bool IsUnicodeScalar(char32_t c) {
    return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

}  // namespace

void InputField::SetText(const std::string& text) {
    if (Assign(Engine::Text::Utf8::Decode(text))) OnValueChanged.Invoke(_text);
}

void InputField::SetTextWithoutNotify(const std::string& text) {
    Assign(Engine::Text::Utf8::Decode(text));
}

bool InputField::Assign(std::u32string text) {
    if (_characterLimit > 0 && text.size() > static_cast<std::size_t>(_characterLimit))
        text.resize(static_cast<std::size_t>(_characterLimit));
    // Compared after the cut: with a limit of 3, setting "abcd" over "abc" is no change.
    bool changed = text != _chars;
    _chars = std::move(text);
    _text = Engine::Text::Utf8::Encode(_chars);
    // A shorter text may leave the caret past the end, where the next insert would be out of
    // range; caret 7 over 5 characters becomes 5.
    _caret = std::clamp(_caret, 0, static_cast<int>(_chars.size()));
    Refresh();
    return changed;
}

void InputField::SetTextComponent(const std::shared_ptr<Text>& text) {
    _textComponent = text;
    // Typed text is shown as typed: markup from the keyboard must not restyle the label.
    if (text) text->SetRichText(false);
    Refresh();
}

void InputField::SetPlaceholder(const std::shared_ptr<Graphic>& placeholder) {
    _placeholder = placeholder;
    Refresh();
}

void InputField::SetCharacterLimit(int limit) {
    _characterLimit = std::max(0, limit);
    // Cutting an existing text is a change its listeners hear about.
    if (Assign(_chars)) OnValueChanged.Invoke(_text);
}

void InputField::SetCaretPosition(int caret) {
    _caret = std::clamp(caret, 0, static_cast<int>(_chars.size()));
}

void InputField::ActivateInputField() {
    // A field that is already focused returns here, so a second click does not move the caret to
    // the end.
    if (_focused || !IsActiveAndEnabled() || !IsInteractable()) return;
    _focused = true;
    _caret = static_cast<int>(_chars.size());
    Select();
}

void InputField::DeactivateInputField() {
    if (!_focused) return;
    // Cleared before the signal, so a listener that calls this method again returns early and
    // OnEndEdit is not repeated.
    _focused = false;
    OnEndEdit.Invoke(_text);
}

void InputField::OnPointerClick(PointerEventData&) {
    ActivateInputField();
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    DeactivateInputField();
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    Refresh();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::OnUpdateSelected() {
    if (!_focused) return;
    // Turned non-interactable while focused (a canvas group, or the flag): the edit ends.
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    auto& input = Engine::Input::Input::Instance();
    // Edits are judged by the frame's net result: a character typed and erased in the same frame
    // announces nothing.
    std::u32string before = _chars;
    if (!_readOnly) {
        for (char32_t c : input.TypedText()) {
            if (IsControl(c) || !IsUnicodeScalar(c)) continue;
            if (_characterLimit > 0 && _chars.size() >= static_cast<std::size_t>(_characterLimit)) break;
            if (_validator) {
                // The validator sees the characters already inserted in this loop. It may return a
                // different character, so its result is checked again.
                c = _validator(_chars, _caret, c);
                if (c == 0 || IsControl(c) || !IsUnicodeScalar(c)) continue;
            }
            _chars.insert(_chars.begin() + _caret, c);
            ++_caret;
        }
        if (input.GetKeyDown(Key::Backspace) && _caret > 0) {
            _chars.erase(_chars.begin() + (_caret - 1));
            --_caret;
        }
        if (input.GetKeyDown(Key::Delete) && _caret < static_cast<int>(_chars.size()))
            _chars.erase(_chars.begin() + _caret);
    }
    // Caret keys also work in a read-only field, and they run after the frame's edits.
    if (input.GetKeyDown(Key::LeftArrow)) _caret = std::max(0, _caret - 1);
    if (input.GetKeyDown(Key::RightArrow)) _caret = std::min(static_cast<int>(_chars.size()), _caret + 1);
    if (input.GetKeyDown(Key::Home)) _caret = 0;
    if (input.GetKeyDown(Key::End)) _caret = static_cast<int>(_chars.size());

    if (_chars != before) {
        _text = Engine::Text::Utf8::Encode(_chars);
        Refresh();
        OnValueChanged.Invoke(_text);
    }
    // Comes last, so characters typed in the same frame reach OnValueChanged before OnEndEdit.
    if (input.GetKeyDown(Key::Return) || input.GetKeyDown(Key::Escape)) DeactivateInputField();
}

void InputField::Refresh() {
    if (auto text = _textComponent.lock(); Engine::Scene::IsAlive(text)) text->SetText(_text);
    if (auto placeholder = _placeholder.lock(); Engine::Scene::IsAlive(placeholder))
        placeholder->SetEnabled(_chars.empty());
}

}  // namespace Engine::UI
