#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Render/Sprite.h"
#include "Engine/UI/Elements/VisualElement.h"

namespace Engine::UI::Elements {

// Text drawn in the content box with the style's font size, weight, colour and alignment.
class TextElement : public VisualElement {
public:
    TextElement() = default;
    explicit TextElement(std::string text) : _text(std::move(text)) {}
    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    Engine::Scene::Vec2 MeasureContent(float availableWidth) const override;
    void PaintContent(Painter& painter) const override;

private:
    std::string _text;
};

class Label : public TextElement {
public:
    using TextElement::TextElement;
    std::string_view TypeName() const override { return "Label"; }
};

// Raises its clicked callbacks on a primary click while enabled.
class Button : public TextElement {
public:
    explicit Button(std::string text = {}, std::function<void()> clicked = {});
    std::string_view TypeName() const override { return "Button"; }
    void AddClicked(std::function<void()> callback) { _clicked.push_back(std::move(callback)); }

protected:
    void ApplyTypeStyle(ComputedStyle& style) const override;

private:
    std::vector<std::function<void()>> _clicked;
};

// A sprite scaled into the content box.
class Image : public VisualElement {
public:
    std::string_view TypeName() const override { return "Image"; }
    const std::shared_ptr<Engine::Render::Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Engine::Render::Sprite> sprite);
    Engine::Scene::Vec2 MeasureContent(float availableWidth) const override;
    void PaintContent(Painter& painter) const override;

private:
    std::shared_ptr<Engine::Render::Sprite> _sprite;
};

// A control with a value: a label beside an input part. Setting a different value raises
// one change event with the previous and the new value, delivered at once; the same value
// raises none, and SetValueWithoutNotify never does.
template <class T>
class BaseField : public VisualElement {
public:
    explicit BaseField(std::string label = {}) {
        Style().flexDirection = FlexDirection::Row;
        _label = Make<Label>(std::move(label));
        _label->AddToClassList("field-label");
        _label->SetPickingMode(PickingMode::Ignore);
        _input = Make<VisualElement>("input");
        _input->AddToClassList("field-input");
        _input->SetPickingMode(PickingMode::Ignore);
        _input->Style().flexGrow = 1.f;
        HierarchyAdd(_label);
        HierarchyAdd(_input);
        SyncLabel();
    }
    const T& Value() const { return _value; }
    void SetValue(T value) {
        value = Coerce(std::move(value));
        if (value == _value) return;
        T previous = _value;
        SetValueWithoutNotify(std::move(value));
        ChangeEvent<T> change;
        change.previousValue = previous;
        change.newValue = _value;
        auto keep = weak_from_this().lock();
        SendEvent(change);
    }
    virtual void SetValueWithoutNotify(T value) {
        _value = std::move(value);
        ValueShown();
        MarkDirty();
    }
    // A change callback: the new value.
    void OnValueChanged(std::function<void(const T&)> callback) {
        RegisterCallback<ChangeEvent<T>>([cb = std::move(callback)](ChangeEvent<T>& e) { cb(e.newValue); });
    }
    const std::shared_ptr<Label>& LabelElement() const { return _label; }
    void SetLabel(std::string text) {
        _label->SetText(std::move(text));
        SyncLabel();
    }
    VisualElement& Input() const { return *_input; }

protected:
    virtual void ValueShown() {}
    // The value a control can hold nearest to the one asked for.
    virtual T Coerce(T value) const { return value; }
    T _value{};

private:
    void SyncLabel() { _label->Style().display = _label->Text().empty() ? Display::None : Display::Flex; }
    std::shared_ptr<Label> _label;
    std::shared_ptr<VisualElement> _input;
};

// The text editing shared by text and number fields: focus on a press, typed text at the
// caret (refused past the maximum length or where the kind takes no such character),
// Backspace, Delete, arrows, Home and End; Enter commits.
template <class T>
class TextInputField : public BaseField<T> {
public:
    explicit TextInputField(std::string label = {});
    const std::string& EditText() const { return _text; }
    // Characters; -1 for no limit.
    int MaxLength() const { return _maxLength; }
    void SetMaxLength(int length) { _maxLength = length; }
    int CaretIndex() const { return _caret; }
    void SetValueWithoutNotify(T value) override;
    void PaintContent(Painter& painter) const override;

protected:
    void ApplyTypeStyle(ComputedStyle& style) const override;
    virtual bool Accepts(char32_t) const { return true; }
    virtual std::optional<T> Parse(const std::string& text) const = 0;
    virtual std::string Format(const T& value) const = 0;

private:
    void Type(const std::u32string& text);
    void Key(Engine::Input::Key key);
    void Edited();
    std::u32string Chars() const;
    void SetChars(const std::u32string& chars);
    std::string _text;
    int _caret = 0;
    int _maxLength = -1;
    // Focus selects the whole text: what is typed first replaces it.
    bool _allSelected = false;
};

class TextField : public TextInputField<std::string> {
public:
    explicit TextField(std::string label = {}) : TextInputField(std::move(label)) {}
    std::string_view TypeName() const override { return "TextField"; }

protected:
    std::optional<std::string> Parse(const std::string& text) const override { return text; }
    std::string Format(const std::string& value) const override { return value; }
};

// A number field: text that does not read as a number leaves the value as it was.
template <class T>
class NumberField : public TextInputField<T> {
public:
    explicit NumberField(std::string label = {}) : TextInputField<T>(std::move(label)) {
        this->SetValueWithoutNotify(T{});
    }
    std::string_view TypeName() const override;

protected:
    bool Accepts(char32_t c) const override;
    std::optional<T> Parse(const std::string& text) const override;
    std::string Format(const T& value) const override;
};

using IntegerField = NumberField<int>;
using LongField = NumberField<std::int64_t>;
using FloatField = NumberField<float>;

// Number fields side by side, one per component of the value (x, y, z, w or x, y, w, h).
template <class T>
class CompositeField : public BaseField<T> {
public:
    explicit CompositeField(std::string label = {});
    std::string_view TypeName() const override;
    void SetValueWithoutNotify(T value) override;
    int ComponentCount() const { return static_cast<int>(_parts.size()); }
    VisualElement& Component(int index) const { return *_parts.at(static_cast<std::size_t>(index)); }

private:
    std::vector<std::shared_ptr<VisualElement>> _parts;
    bool _syncing = false;
};

using Vector2Field = CompositeField<Engine::Scene::Vec2>;
using Vector3Field = CompositeField<Engine::Scene::Vec3>;
using Vector4Field = CompositeField<Engine::Scene::Vec4>;
using Vector2IntField = CompositeField<Engine::Scene::Vec2Int>;
using RectField = CompositeField<Engine::Scene::Rect>;

// A check box; its checked state follows the value.
class Toggle : public BaseField<bool> {
public:
    explicit Toggle(std::string label = {});
    std::string_view TypeName() const override { return "Toggle"; }
    void PaintContent(Painter& painter) const override;

protected:
    void ValueShown() override { SetChecked(_value); }
};

// Turned on by a click; turning on turns off the radio buttons beside it.
class RadioButton : public BaseField<bool> {
public:
    explicit RadioButton(std::string label = {});
    std::string_view TypeName() const override { return "RadioButton"; }
    void PaintContent(Painter& painter) const override;

protected:
    void ValueShown() override { SetChecked(_value); }
};

// One of a list of texts. Its value is the chosen text; index -1 when none is chosen (no
// choices). A click opens the list above the panel; a choice or a press outside closes it.
class DropdownField : public BaseField<std::string> {
public:
    explicit DropdownField(std::string label = {}, std::vector<std::string> choices = {}, int index = -1);
    std::string_view TypeName() const override { return "DropdownField"; }
    const std::vector<std::string>& Choices() const { return _choices; }
    void SetChoices(std::vector<std::string> choices);
    int Index() const { return _index; }
    void SetIndex(int index);
    void SetValueWithoutNotify(std::string value) override;
    bool IsOpen() const { return _list && _list->GetPanel(); }
    void Open();
    void Close();
    // The open list, for tests and styles.
    const std::shared_ptr<VisualElement>& List() const { return _list; }
    void PaintContent(Painter& painter) const override;

protected:
    void ApplyTypeStyle(ComputedStyle& style) const override;
    void OnDetach() override { Close(); }

private:
    std::vector<std::string> _choices;
    int _index = -1;
    std::shared_ptr<VisualElement> _list;
};

enum class SliderDirection { Horizontal, Vertical };

// A value in [low, high] set by pressing and dragging along the track (the pointer is
// captured); with a page size, a press moves the value by a page towards the pointer.
template <class T>
class SliderOf : public BaseField<T> {
public:
    SliderOf(std::string label = {}, T low = T{0}, T high = T{10},
             SliderDirection direction = SliderDirection::Horizontal, float pageSize = 0.f);
    std::string_view TypeName() const override;
    T LowValue() const { return _low; }
    T HighValue() const { return _high; }
    void SetRange(T low, T high);
    float PageSize() const { return _pageSize; }
    void SetPageSize(float size) { _pageSize = size < 0.f ? 0.f : size; }
    SliderDirection Direction() const { return _direction; }
    void SetValueWithoutNotify(T value) override;
    void PaintContent(Painter& painter) const override;
    // The dragger's rectangle in panel coordinates.
    Engine::Scene::Rect Dragger() const;

protected:
    void ApplyTypeStyle(ComputedStyle& style) const override;
    T Coerce(T value) const override;

private:
    T FromPosition(Engine::Scene::Vec2 position) const;
    T _low, _high;
    SliderDirection _direction;
    float _pageSize;
};

using Slider = SliderOf<float>;
using SliderInt = SliderOf<int>;

}  // namespace Engine::UI::Elements
