#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Engine/Runtime/Signal.h"
#include "Engine/UI/Selectable.h"

namespace Engine::UI {

class Graphic;
class Text;

// A one-line text entry. A click focuses it (the caret goes to the end); a press
// elsewhere, Return, Escape or disabling ends the edit. While focused it takes the
// frame's typed text, Backspace, Delete, Left, Right, Home and End through the event
// system, so blocked input types nothing.
//
// Typed characters pass the character limit, then the validator, which sees the text,
// the caret and the character, and returns the character to insert (0 rejects it).
// Control characters are never inserted. The text child shows the text as plain text
// (rich tags off, so typed markup shows as typed); the placeholder shows while the text
// is empty.
class InputField : public Selectable, public IPointerClickHandler, public IUpdateSelectedHandler {
public:
    using Validator = std::function<char32_t(const std::u32string& text, int caret, char32_t c)>;

    // UTF-8.
    const std::string& GetText() const { return _text; }
    // Cut to the character limit; announces OnValueChanged when the text changes.
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);

    std::shared_ptr<Text> TextComponent() const { return _textComponent.lock(); }
    void SetTextComponent(const std::shared_ptr<Text>& text);
    std::shared_ptr<Graphic> Placeholder() const { return _placeholder.lock(); }
    void SetPlaceholder(const std::shared_ptr<Graphic>& placeholder);

    // In characters (code points); 0 means no limit.
    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit);
    const Validator& GetValidator() const { return _validator; }
    void SetValidator(Validator validator) { _validator = std::move(validator); }
    bool ReadOnly() const { return _readOnly; }
    void SetReadOnly(bool readOnly) { _readOnly = readOnly; }

    bool IsFocused() const { return _focused; }
    void ActivateInputField();
    // Ends the edit (OnEndEdit) when focused.
    void DeactivateInputField();
    // In characters from the start, 0 to the length.
    int CaretPosition() const { return _caret; }
    void SetCaretPosition(int caret);

    // The text after each frame's edits, or after SetText.
    Engine::Runtime::Signal<const std::string&> OnValueChanged;
    // The text when an edit ends.
    Engine::Runtime::Signal<const std::string&> OnEndEdit;

    void OnPointerClick(PointerEventData& data) override;
    void OnUpdateSelected() override;
    void OnDeselect() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Stores the text (cut to the limit) and refreshes the display; true when it changed.
    bool Assign(std::u32string text);
    void Refresh();

    std::string _text;
    std::u32string _chars;
    std::weak_ptr<Text> _textComponent;
    std::weak_ptr<Graphic> _placeholder;
    int _characterLimit = 0;
    Validator _validator;
    bool _readOnly = false;
    bool _focused = false;
    int _caret = 0;
};

}  // namespace Engine::UI
