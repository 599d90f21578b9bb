/*
 * Implements the UI controls: text, buttons, images, text and number fields, composite fields,
 * toggles, radio buttons, dropdowns and sliders. Constructors register event callbacks that turn
 * clicks, keys and pointer moves into SetValue calls. SetValue coerces the value, stops if it
 * equals the current one, stores it through the virtual SetValueWithoutNotify and then sends a
 * ChangeEvent. Overrides of SetValueWithoutNotify are therefore where a field brings its own
 * state, such as edit text, component parts or chosen index, in line with the value. Painting
 * reads the stored state and the input part's laid-out rectangle.
 */
#include "Engine/UI/Elements/Controls.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

#include "Engine/Render/Font.h"
#include "Engine/UI/Elements/Painter.h"
#include "Engine/UI/Elements/Panel.h"

namespace Engine::UI::Elements {

using Engine::Scene::Color;
using Engine::Scene::Rect;
using Engine::Scene::Vec2;

namespace {

// Center gives 1, Right gives 2 and any other alignment 0, the integer form Painter::Text takes;
// the fields further down pass a literal 0 there.
int AlignOf(TextAlign align) {
    return align == TextAlign::Center ? 1 : (align == TextAlign::Right ? 2 : 0);
}

// Turns edited code points back into the UTF-8 that _text holds. The lead byte carries the length
// and the top bits; each following byte carries six bits under the marker 0x80.
std::string EncodeUtf8(const std::u32string& chars) {
    std::string out;
    for (char32_t c : chars) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            // U+20AC, for example, becomes E2 82 AC: 0x20AC >> 12 is 2, the middle six bits are
            // 0x02 and the low six are 0x2C.
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

}  // namespace

// Text.

void TextElement::SetText(std::string text) {
    // Unchanged text returns before MarkDirty, so setting the same string repeatedly does not
    // dirty the element.
    if (_text == text) return;
    _text = std::move(text);
    MarkDirty();
}

Vec2 TextElement::MeasureContent(float) const {
    const auto& s = this->Computed();
    // Empty text still takes one line's height, so a label does not collapse vertically when its
    // text is cleared.
    if (_text.empty()) return {0.f, Painter::LineHeight(s.fontSize, s.bold)};
    // The width is rounded up so that a fractional text width never yields a box narrower than the
    // text.
    return {std::ceil(Painter::MeasureText(_text, s.fontSize, s.bold)),
            Painter::LineHeight(s.fontSize, s.bold)};
}

void TextElement::PaintContent(Painter& painter) const {
    if (_text.empty()) return;
    const auto& s = this->Computed();
    painter.Text(_text, ContentRect(), s.fontSize, s.bold, AlignOf(s.textAlign), s.color);
}

Button::Button(std::string text, std::function<void()> clicked) : TextElement(std::move(text)) {
    // An empty std::function throws when called, so a button made without a callback stores none.
    if (clicked) _clicked.push_back(std::move(clicked));
    RegisterCallback<ClickEvent>([this](ClickEvent& e) {
        if (e.button != 0) return;
        // Iterates over a copy: a callback may call AddClicked, which can reallocate _clicked and
        // invalidate the loop. A callback added this way first runs on the next click.
        auto callbacks = _clicked;
        for (auto& callback : callbacks) callback();
    });
}

void Button::ApplyTypeStyle(ComputedStyle& style) const {
    style.paddingLeft = style.paddingRight = 24.f;
    style.paddingTop = style.paddingBottom = 12.f;
    style.textAlign = TextAlign::Center;
    style.backgroundColor = {0.91f, 0.93f, 0.96f, 1.f};
    style.borderRadius = 12.f;
}

void Image::SetSprite(std::shared_ptr<Engine::Render::Sprite> sprite) {
    _sprite = std::move(sprite);
    MarkDirty();
}

Vec2 Image::MeasureContent(float) const {
    // Without a sprite the image asks for no space; with one, its natural size is that of the
    // sprite's region.
    if (!_sprite) return {0.f, 0.f};
    return {_sprite->Region().width, _sprite->Region().height};
}

void Image::PaintContent(Painter& painter) const {
    if (!_sprite || !_sprite->GetTexture()) return;
    auto uv = _sprite->Uv();
    Color tint{1.f, 1.f, 1.f, 1.f};
    painter.Quad(_sprite->GetTexture().get(), ContentRect(), uv, tint);
}

// Text input.

template <class T>
TextInputField<T>::TextInputField(std::string label) : BaseField<T>(std::move(label)) {
    // The base class depends on T, so its members are reached through this->, and its member
    // templates need this->template to parse.
    this->SetFocusable(true);
    this->AddToClassList("text-input");
    this->template RegisterCallback<TextInputEvent>([this](TextInputEvent& e) { Type(e.text); });
    this->template RegisterCallback<KeyDownEvent>([this](KeyDownEvent& e) { Key(e.key); });
    this->template RegisterCallback<FocusEvent>([this](FocusEvent&) {
        // The caret goes to the end, so an arrow key pressed right after focusing moves from
        // there, while typing, Backspace or Delete acts on the whole text.
        _caret = static_cast<int>(Chars().size());
        _allSelected = true;
    });
    // Leaving the field shows the value as it stands.
    this->template RegisterCallback<BlurEvent>([this](BlurEvent&) { _text = Format(this->_value); });
}

template <class T>
void TextInputField<T>::ApplyTypeStyle(ComputedStyle& style) const {
    style.minHeight = Length::Px(48.f);
}

template <class T>
std::u32string TextInputField<T>::Chars() const {
    // _caret and _maxLength count code points, not bytes, so edits are made on this decoded copy
    // and written back with SetChars.
    return Engine::Render::DecodeUtf8(_text);
}

template <class T>
void TextInputField<T>::SetChars(const std::u32string& chars) {
    // Changes the text only. Callers move _caret themselves and then call Edited to bring the
    // value up to date.
    _text = EncodeUtf8(chars);
    this->MarkDirty();
}

template <class T>
void TextInputField<T>::SetValueWithoutNotify(T value) {
    // The base stores the value first, then the text is formatted from what was stored. Format is
    // pure virtual in this class, so this must not run from the TextInputField constructor;
    // NumberField makes its first call from its own constructor. A shorter text pulls the caret
    // back to its end.
    BaseField<T>::SetValueWithoutNotify(std::move(value));
    _text = Format(this->_value);
    _caret = std::min<int>(_caret, static_cast<int>(Chars().size()));
}

template <class T>
void TextInputField<T>::Type(const std::u32string& typed) {
    auto chars = Chars();
    bool changed = false;
    if (_allSelected) {
        _allSelected = false;
        // Dropping selected text counts as an edit in itself, but only if there was some.
        changed = !chars.empty();
        chars.clear();
        _caret = 0;
    }
    for (char32_t c : typed) {
        // Control characters are not text; keys such as Backspace and Return are handled in Key.
        if (c < 0x20 || c == 0x7F) continue;
        // Checked for each character, so input that is too long is cut rather than refused: with a
        // limit of 3, typing "xyz" at the end of "ab" gives "abx". It runs after a selection was
        // cleared, so a replacement has the full length available.
        if (_maxLength >= 0 && static_cast<int>(chars.size()) >= _maxLength) break;
        if (!Accepts(c)) continue;
        // Needs _caret between 0 and the current length. The caret advances with each insert,
        // which keeps the typed characters in order.
        chars.insert(chars.begin() + _caret, c);
        ++_caret;
        changed = true;
    }
    if (!changed) return;
    SetChars(chars);
    // Must follow SetChars, because Edited parses _text.
    Edited();
}

template <class T>
void TextInputField<T>::Key(Engine::Input::Key key) {
    using Engine::Input::Key;
    auto chars = Chars();
    // With everything selected, both keys clear the whole text instead of one character. In a
    // number field the empty text does not parse, so the value stays as it was.
    if (_allSelected && (key == Key::Backspace || key == Key::Delete)) {
        _allSelected = false;
        _caret = 0;
        SetChars({});
        Edited();
        return;
    }
    _allSelected = false;
    int size = static_cast<int>(chars.size());
    // The erase calls below build iterators from _caret, so it has to lie within the text first.
    _caret = std::clamp(_caret, 0, size);
    switch (key) {
        case Key::Backspace:
            if (_caret == 0) return;
            // The caret steps back before the erase, so the character on its left goes: "abc" with
            // the caret at 2 becomes "ac" with the caret at 1.
            chars.erase(chars.begin() + --_caret);
            SetChars(chars);
            Edited();
            return;
        case Key::Delete:
            if (_caret >= size) return;
            // Removes the character to the right of the caret, so the caret index stays the same.
            chars.erase(chars.begin() + _caret);
            SetChars(chars);
            Edited();
            return;
        case Key::LeftArrow:
            _caret = std::max(0, _caret - 1);
            break;
        case Key::RightArrow:
            _caret = std::min(size, _caret + 1);
            break;
        case Key::Home:
            _caret = 0;
            break;
        case Key::End:
            _caret = size;
            break;
        case Key::Return:
            // Takes the value first, then rewrites the text from the stored value: "007" in an
            // integer field becomes "7", and a lone "-", which does not parse, gives way to the
            // last good value.
            Edited();
            _text = Format(this->_value);
            _caret = static_cast<int>(Chars().size());
            break;
        default:
            return;
    }
    // Reached by caret moves and Return; the editing keys return earlier, as SetChars has already
    // marked the field dirty.
    this->MarkDirty();
}

template <class T>
void TextInputField<T>::Edited() {
    // The text stays as typed while the field has focus; a value that reads is taken.
    if (auto parsed = Parse(_text)) {
        // SetValue ends in SetValueWithoutNotify, which overwrites _text with the formatted value
        // and may move the caret. Both are saved and put back so that typing is not disturbed:
        // "+5" over a value of 3 stores 5, yet the field goes on showing "+5" until Return or
        // blur. Text set by a change listener during the call is overwritten as well.
        std::string text = _text;
        int caret = _caret;
        this->SetValue(*parsed);
        _text = std::move(text);
        _caret = caret;
    }
}

template <class T>
void TextInputField<T>::PaintContent(Painter& painter) const {
    Rect box = this->Input().WorldBound();
    const auto& s = this->Computed();
    painter.Box(box, 8.f, {1.f, 1.f, 1.f, 1.f}, 2.f,
                this->HasFocus() ? Color{0.24f, 0.49f, 0.95f, 1.f} : Color{0.75f, 0.77f, 0.85f, 1.f});
    // Insets the text by 12 on each side; the width stops at 0 when the box is narrower than 24.
    Rect text{box.x + 12.f, box.y, std::max(0.f, box.width - 24.f), box.height};
    // Cuts text that is wider than the box. Every path must reach the matching PopClip, so do not
    // return in between.
    painter.PushClip(box);
    auto edges = painter.Text(_text, text, s.fontSize, s.bold, 0, s.color);
    if (this->HasFocus()) {
        // The edges returned by Painter::Text are indexed by caret position. With no edges the
        // caret stands at the left of the text, and the clamp keeps the index within the vector.
        float x = edges.empty() ? text.x
                                : edges[static_cast<std::size_t>(
                                      std::clamp<int>(_caret, 0, static_cast<int>(edges.size()) - 1))];
        float h = Painter::LineHeight(s.fontSize, s.bold);
        painter.Fill({x, box.y + (box.height - h) * 0.5f, 3.f, h}, s.color);
    }
    painter.PopClip();
}

// The member definitions are in this source file, so other translation units can link only against
// the types instantiated here; a new value type needs its own line.
template class TextInputField<std::string>;
template class TextInputField<int>;
template class TextInputField<std::int64_t>;
template class TextInputField<float>;

// Numbers.

template <>
std::string_view NumberField<int>::TypeName() const {
    // TypeName has no generic definition in NumberField. Each instantiated type needs a
    // specialization like this, declared before the explicit instantiations below.
    return "IntegerField";
}
template <>
std::string_view NumberField<std::int64_t>::TypeName() const {
    return "LongField";
}
template <>
std::string_view NumberField<float>::TypeName() const {
    return "FloatField";
}

template <class T>
bool NumberField<T>::Accepts(char32_t c) const {
    // Filters single characters without looking at their position: "1-2" can be typed, but Parse
    // refuses it and the value stays.
    if (c >= U'0' && c <= U'9') return true;
    if (c == U'-' || c == U'+') return true;
    if constexpr (std::is_floating_point_v<T>) return c == U'.' || c == U'e' || c == U'E';
    return false;
}

template <class T>
std::optional<T> NumberField<T>::Parse(const std::string& text) const {
    // The limit is in bytes; longer text is treated as not being a number.
    if (text.empty() || text.size() > 64) return std::nullopt;
    // std::from_chars does not accept a leading plus sign, so it is skipped for both branches.
    const char* begin = text.data() + (text[0] == '+' ? 1 : 0);
    const char* end = text.data() + text.size();
    if constexpr (std::is_floating_point_v<T>) {
        char* stop = nullptr;
        std::string copy(begin, end);
        float value = std::strtof(copy.c_str(), &stop);
        // Requires that the whole text was read and the result is finite: "1e" stops at the "e"
        // and is refused, and "1e99" overflows a float to infinity and is refused too.
        if (stop != copy.c_str() + copy.size() || !std::isfinite(value)) return std::nullopt;
        return value;
    } else {
        T value{};
        auto [ptr, error] = std::from_chars(begin, end, value);
        // An out-of-range number reports an error, so "3000000000" leaves an int field unchanged;
        // leftover characters after the digits are refused as well.
        if (error != std::errc() || ptr != end) return std::nullopt;
        return value;
    }
}

template <class T>
std::string NumberField<T>::Format(const T& value) const {
    // For a float this gives the shortest text that reads back as the same value, so 0.1f shows as
    // "0.1".
    return fmt::format("{}", value);
}

template class NumberField<int>;
template class NumberField<std::int64_t>;
template class NumberField<float>;

// Composite fields.

namespace {

// Describes how CompositeField splits a struct into parts: Part is the number type, names gives
// the labels and thereby the part count, At returns the address of component i, and type is the
// reported TypeName. At must follow the order of names and expects an index within it. There is no
// generic definition, so an unsupported T fails to compile.
template <class T>
struct Components;
template <>
struct Components<Engine::Scene::Vec2> {
    using Part = float;
    static constexpr const char* names[] = {"X", "Y"};
    static float* At(Engine::Scene::Vec2& v, int i) { return i == 0 ? &v.x : &v.y; }
    static constexpr std::string_view type = "Vector2Field";
};
template <>
struct Components<Engine::Scene::Vec3> {
    using Part = float;
    static constexpr const char* names[] = {"X", "Y", "Z"};
    static float* At(Engine::Scene::Vec3& v, int i) { return i == 0 ? &v.x : (i == 1 ? &v.y : &v.z); }
    static constexpr std::string_view type = "Vector3Field";
};
template <>
struct Components<Engine::Scene::Vec4> {
    using Part = float;
    static constexpr const char* names[] = {"X", "Y", "Z", "W"};
    static float* At(Engine::Scene::Vec4& v, int i) {
        float* p[] = {&v.x, &v.y, &v.z, &v.w};
        return p[i];
    }
    static constexpr std::string_view type = "Vector4Field";
};
template <>
struct Components<Engine::Scene::Vec2Int> {
    using Part = int;
    static constexpr const char* names[] = {"X", "Y"};
    static int* At(Engine::Scene::Vec2Int& v, int i) { return i == 0 ? &v.x : &v.y; }
    static constexpr std::string_view type = "Vector2IntField";
};
template <>
struct Components<Engine::Scene::Rect> {
    using Part = float;
    static constexpr const char* names[] = {"X", "Y", "W", "H"};
    static float* At(Engine::Scene::Rect& v, int i) {
        // Index 2 is labelled "W" and index 3 "H", so width and height must stay in these places.
        float* p[] = {&v.x, &v.y, &v.width, &v.height};
        return p[i];
    }
    static constexpr std::string_view type = "RectField";
};

}  // namespace

template <class T>
CompositeField<T>::CompositeField(std::string label) : BaseField<T>(std::move(label)) {
    using C = Components<T>;
    using Part = typename C::Part;
    auto& input = this->Input();
    input.SetPickingMode(PickingMode::Ignore);
    input.Style().flexDirection = FlexDirection::Row;
    int count = static_cast<int>(std::size(C::names));
    for (int i = 0; i < count; ++i) {
        auto part = Make<NumberField<Part>>(C::names[i]);
        part->Style().flexGrow = 1.f;
        // Copies the whole value, replaces one component and sets it as a whole: changing Y to 5
        // in (1, 2, 3) sets (1, 5, 3), and listeners get one event with both complete values.
        part->OnValueChanged([this, i](const Part& v) {
            if (_syncing) return;
            T next = this->_value;
            *C::At(next, i) = v;
            this->SetValue(next);
        });
        // The parts' own changes stay inside the field: listeners see the whole value.
        part->template RegisterCallback<ChangeEvent<Part>>([](ChangeEvent<Part>& e) { e.StopPropagation(); });
        input.Add(part);
        _parts.push_back(part);
    }
}

template <class T>
std::string_view CompositeField<T>::TypeName() const {
    return Components<T>::type;
}

template <class T>
void CompositeField<T>::SetValueWithoutNotify(T value) {
    using C = Components<T>;
    using Part = typename C::Part;
    // Passed as a copy, not moved, because the loop below still reads the components from value.
    BaseField<T>::SetValueWithoutNotify(value);
    // While this is set, the parts' change callbacks return at once, so a partly copied value
    // cannot feed back into SetValue.
    _syncing = true;
    // The cast relies on the constructor filling _parts with NumberField<Part> only. When the
    // change came from typing in a part, that part is reformatted here too, and its Edited then
    // restores the typed text and caret.
    for (std::size_t i = 0; i < _parts.size(); ++i)
        std::static_pointer_cast<NumberField<Part>>(_parts[i])->SetValueWithoutNotify(
            *C::At(value, static_cast<int>(i)));
    _syncing = false;
}

template class CompositeField<Engine::Scene::Vec2>;
template class CompositeField<Engine::Scene::Vec3>;
template class CompositeField<Engine::Scene::Vec4>;
template class CompositeField<Engine::Scene::Vec2Int>;
template class CompositeField<Engine::Scene::Rect>;

// Toggles.

Toggle::Toggle(std::string label) : BaseField<bool>(std::move(label)) {
    Input().Style().width = Length::Px(44.f);
    Input().Style().height = Length::Px(44.f);
    // Undoes the flexGrow of 1 that BaseField gives its input part, which would stretch the box
    // beyond its fixed width.
    Input().Style().flexGrow = 0.f;
    Input().Style().alignSelf = Align::Center;
    RegisterCallback<ClickEvent>([this](ClickEvent& e) {
        if (e.button == 0) SetValue(!_value);
    });
}

void Toggle::PaintContent(Painter& painter) const {
    Rect box = Input().WorldBound();
    const auto& s = this->Computed();
    painter.Box(box, 8.f, {1.f, 1.f, 1.f, 1.f}, 3.f, s.color);
    // The mark is inset by 9 on each side: in the 44 by 44 box it is a 26 by 26 square.
    if (_value)
        painter.Box({box.x + 9.f, box.y + 9.f, box.width - 18.f, box.height - 18.f}, 4.f, s.color, 0.f, {});
}

RadioButton::RadioButton(std::string label) : BaseField<bool>(std::move(label)) {
    Input().Style().width = Length::Px(44.f);
    Input().Style().height = Length::Px(44.f);
    Input().Style().flexGrow = 0.f;
    Input().Style().alignSelf = Align::Center;
    RegisterCallback<ClickEvent>([this](ClickEvent& e) {
        // A click on a button that is already on does nothing, so clicking cannot leave the group
        // with none chosen.
        if (e.button != 0 || _value) return;
        // The group is the set of RadioButtons that are direct children of the same parent. They
        // are turned off before this one is turned on, so listeners do not see two on during the
        // switch. Siblings already off raise no event, since their value does not change.
        if (auto* parent = Parent())
            for (const auto& sibling : parent->HierarchyChildren())
                if (auto radio = std::dynamic_pointer_cast<RadioButton>(sibling);
                    radio && radio.get() != this)
                    radio->SetValue(false);
        SetValue(true);
    });
}

void RadioButton::PaintContent(Painter& painter) const {
    Rect box = Input().WorldBound();
    const auto& s = this->Computed();
    // A corner radius of half the width turns the square box into a circle.
    painter.Box(box, box.width * 0.5f, {1.f, 1.f, 1.f, 1.f}, 3.f, s.color);
    if (_value)
        painter.Box({box.x + 11.f, box.y + 11.f, box.width - 22.f, box.height - 22.f}, box.width * 0.5f,
                    s.color, 0.f, {});
}

// Dropdowns.

DropdownField::DropdownField(std::string label, std::vector<std::string> choices, int index)
    : BaseField<std::string>(std::move(label)), _choices(std::move(choices)) {
    // An index out of range leaves the value empty and _index at -1. Otherwise the index is found
    // again from the text in SetValueWithoutNotify, and no event is sent.
    if (index >= 0 && index < static_cast<int>(_choices.size()))
        SetValueWithoutNotify(_choices[static_cast<std::size_t>(index)]);
    RegisterCallback<ClickEvent>([this](ClickEvent& e) {
        if (e.button != 0) return;
        if (IsOpen())
            Close();
        else
            Open();
    });
}

void DropdownField::ApplyTypeStyle(ComputedStyle& style) const {
    style.minHeight = Length::Px(48.f);
}

void DropdownField::SetChoices(std::vector<std::string> choices) {
    _choices = std::move(choices);
    // Items of an open list carry positions in the old choices, so the list goes before it can be
    // clicked again.
    Close();
    if (_choices.empty()) {
        _index = -1;
        SetValue(std::string());
        return;
    }
    // The chosen text stays chosen where it is still offered.
    auto it = std::find(_choices.begin(), _choices.end(), _value);
    // The text may have moved: with "b" chosen from a, b and the new choices b, c, the index goes
    // from 1 to 0 and no event is sent, as the value is the same.
    _index = it == _choices.end() ? -1 : static_cast<int>(it - _choices.begin());
    if (_index < 0) SetValue(std::string());
}

void DropdownField::SetIndex(int index) {
    if (index < 0 || index >= static_cast<int>(_choices.size())) {
        _index = -1;
        SetValue(std::string());
        return;
    }
    // Set here as well because SetValue returns early when the text is unchanged.
    _index = index;
    SetValue(_choices[static_cast<std::size_t>(index)]);
}

void DropdownField::SetValueWithoutNotify(std::string value) {
    // The index is derived from the text, and among equal texts the first one is found. Text that
    // is not offered is stored as an empty string with index -1.
    auto it = std::find(_choices.begin(), _choices.end(), value);
    _index = it == _choices.end() ? -1 : static_cast<int>(it - _choices.begin());
    BaseField<std::string>::SetValueWithoutNotify(_index < 0 ? std::string() : std::move(value));
}

void DropdownField::Open() {
    auto* panel = GetPanel();
    // IsOpen also asks that the list has a panel, so a list taken out of the overlay elsewhere
    // counts as closed and is replaced here.
    if (!panel || IsOpen() || _choices.empty()) return;
    // The list goes into the panel's overlay, not under the field, so it is placed from the
    // input's world rectangle. That is read once, on opening; the list does not follow a field
    // that moves later.
    Rect at = Input().WorldBound();
    _list = Make<VisualElement>("dropdown-list");
    _list->AddToClassList("dropdown-list");
    auto& s = _list->Style();
    s.position = Position::Absolute;
    s.left = Length::Px(at.x);
    s.top = Length::Px(at.YMax());
    s.width = Length::Px(at.width);
    s.backgroundColor = Color{1.f, 1.f, 1.f, 1.f};
    s.borderColor = Color{0.75f, 0.77f, 0.85f, 1.f};
    s.borderWidth = 2.f;
    s.borderRadius = 8.f;
    for (std::size_t i = 0; i < _choices.size(); ++i) {
        auto item = Make<Label>(_choices[i]);
        item->AddToClassList("dropdown-item");
        item->Style().SetPadding(10.f);
        if (static_cast<int>(i) == _index) item->Style().backgroundColor = Color{0.86f, 0.90f, 1.f, 1.f};
        // A weak pointer, because the field owns _list, the list holds the item and the item holds
        // this callback; a strong one would close the cycle and keep the field alive. Calling
        // weak_from_this means the field must be owned by a shared_ptr.
        std::weak_ptr<VisualElement> self = weak_from_this();
        item->RegisterCallback<ClickEvent>([self, i](ClickEvent&) {
            auto locked = std::static_pointer_cast<DropdownField>(self.lock());
            if (!locked) return;
            locked->Close();
            locked->SetIndex(static_cast<int>(i));
        });
        _list->Add(item);
    }
    panel->Overlay()->Add(_list);
}

void DropdownField::Close() {
    // Does nothing when there is no list, so SetChoices and OnDetach can call it without checking.
    if (_list) _list->RemoveFromHierarchy();
    _list.reset();
}

void DropdownField::PaintContent(Painter& painter) const {
    Rect box = Input().WorldBound();
    const auto& s = this->Computed();
    painter.Box(box, 8.f, {1.f, 1.f, 1.f, 1.f}, 2.f, {0.75f, 0.77f, 0.85f, 1.f});
    // The 56 taken off is the left inset of 12 plus 44 on the right, which leaves room for the
    // arrow.
    painter.Text(_value, {box.x + 12.f, box.y, box.width - 56.f, box.height}, s.fontSize, s.bold, 0, s.color);
    // The arrow: a small downward wedge of three bars.
    float cx = box.XMax() - 26.f, cy = box.y + box.height * 0.5f - 4.f;
    // The bars are 18, 12 and 6 wide, each starting 3 further right and 3 lower, so they stay
    // centred on cx.
    for (int i = 0; i < 3; ++i)
        painter.Fill({cx - 9.f + 3.f * i, cy + 3.f * i, 18.f - 6.f * i, 3.f}, s.color);
}

// Sliders.

template <class T>
SliderOf<T>::SliderOf(std::string label, T low, T high, SliderDirection direction, float pageSize)
    : BaseField<T>(std::move(label)),
      _low(low),
      _high(high),
      _direction(direction),
      _pageSize(std::max(0.f, pageSize)) {
    // Written directly, so no event is sent; a range that does not include zero would otherwise
    // start outside its bounds.
    this->_value = low;
    this->template RegisterCallback<PointerDownEvent>([this](PointerDownEvent& e) {
        if (e.button != 0) return;
        Rect dragger = Dragger();
        // With a page size, a press beside the dragger moves one page and returns without
        // capturing the pointer, so no drag follows. A press on the dragger falls through to
        // dragging.
        if (_pageSize > 0.f && !dragger.Contains(e.position)) {
            bool towardsHigh = _direction == SliderDirection::Horizontal ? e.position.x > dragger.XMax()
                                                                         : e.position.y > dragger.YMax();
            float step = towardsHigh ? _pageSize : -_pageSize;
            // May pass the end of the range; SetValue clamps it, so a page of 2 from 9 in 0 to 10
            // ends at 10.
            float next = static_cast<float>(this->_value) + step;
            if constexpr (std::is_integral_v<T>)
                this->SetValue(static_cast<T>(std::lround(next)));
            else
                this->SetValue(static_cast<T>(next));
            return;
        }
        // Capture marks the drag as running: the move callback ignores moves without it, so
        // hovering does not change the value.
        this->CapturePointer(e.pointerId);
        this->SetValue(FromPosition(e.position));
    });
    this->template RegisterCallback<PointerMoveEvent>([this](PointerMoveEvent& e) {
        if (this->HasPointerCapture(e.pointerId)) this->SetValue(FromPosition(e.position));
    });
    // Releasing the capture ends the drag.
    this->template RegisterCallback<PointerUpEvent>(
        [this](PointerUpEvent& e) { this->ReleasePointer(e.pointerId); });
}

template <>
std::string_view SliderOf<float>::TypeName() const {
    return "Slider";
}
template <>
std::string_view SliderOf<int>::TypeName() const {
    return "SliderInt";
}

template <class T>
void SliderOf<T>::ApplyTypeStyle(ComputedStyle& style) const {
    style.minHeight = Length::Px(40.f);
    style.minWidth = Length::Px(40.f);
}

template <class T>
void SliderOf<T>::SetRange(T low, T high) {
    _low = low;
    _high = high;
    // Stores the value again so that it is clamped to the new range: 8 becomes 5 when the range
    // shrinks to 0 to 5. No change event is sent for this.
    SetValueWithoutNotify(this->_value);
}

template <class T>
T SliderOf<T>::Coerce(T value) const {
    // std::clamp needs its bounds in order, so a range given with low above high is sorted here.
    // SetValue coerces before comparing, so dragging on past an end raises no further events.
    return std::clamp(value, std::min(_low, _high), std::max(_low, _high));
}

template <class T>
void SliderOf<T>::SetValueWithoutNotify(T value) {
    BaseField<T>::SetValueWithoutNotify(Coerce(value));
}

template <class T>
Rect SliderOf<T>::Dragger() const {
    Rect track = this->Input().WorldBound();
    // Equal bounds would divide by zero, so the dragger then stays at the start. With reversed
    // bounds both differences change sign and t still comes out between 0 and 1.
    float span = static_cast<float>(_high) - static_cast<float>(_low);
    float t = span != 0.f ? (static_cast<float>(this->_value) - static_cast<float>(_low)) / span : 0.f;
    t = std::clamp(t, 0.f, 1.f);
    if (_direction == SliderDirection::Horizontal) {
        // The dragger is a square as thick as the track, up to 40, and travels the track's length
        // less its own size: for 2.5 in 0 to 10 on a 240 by 40 track it starts at 0.25 * 200 = 50.
        float size = std::min(track.height, 40.f);
        return {track.x + t * (track.width - size), track.y + (track.height - size) * 0.5f, size, size};
    }
    float size = std::min(track.width, 40.f);
    return {track.x + (track.width - size) * 0.5f, track.y + t * (track.height - size), size, size};
}

template <class T>
T SliderOf<T>::FromPosition(Vec2 position) const {
    Rect track = this->Input().WorldBound();
    // Uses the full track length, where Dragger uses the length less the dragger's size. The
    // pointer still ends up over the dragger: a press at 60 of 240 gives 0.25, which puts a 40
    // wide dragger at 50 to 90. A track without length gives the low value.
    float t = _direction == SliderDirection::Horizontal
                  ? (track.width > 0.f ? (position.x - track.x) / track.width : 0.f)
                  : (track.height > 0.f ? (position.y - track.y) / track.height : 0.f);
    t = std::clamp(t, 0.f, 1.f);
    float v = static_cast<float>(_low) + t * (static_cast<float>(_high) - static_cast<float>(_low));
    // Rounds to the nearest step instead of truncating, so the high value is not reachable only at
    // the very end of the track.
    if constexpr (std::is_integral_v<T>) return static_cast<T>(std::lround(v));
    return static_cast<T>(v);
}

template <class T>
void SliderOf<T>::PaintContent(Painter& painter) const {
    Rect track = this->Input().WorldBound();
    Color line = this->Computed().color;
    line.a *= 0.35f;
    if (_direction == SliderDirection::Horizontal)
        painter.Box({track.x, track.y + track.height * 0.5f - 4.f, track.width, 8.f}, 4.f, line, 0.f, {});
    else
        painter.Box({track.x + track.width * 0.5f - 4.f, track.y, 8.f, track.height}, 4.f, line, 0.f, {});
    // Painted after the faded track line so that the dragger covers it.
    Rect dragger = Dragger();
    painter.Box(dragger, dragger.width * 0.5f, this->Computed().color, 0.f, {});
}

template class SliderOf<float>;
template class SliderOf<int>;

}  // namespace Engine::UI::Elements
