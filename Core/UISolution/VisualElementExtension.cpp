/*
 * Creates controls, gives them a starting value, connects an optional change callback and appends
 * them to a parent element. The value is in place before the callback is connected, so creating a
 * control doesn't report a change. Most value controls go through AddField and dropdowns through
 * Connect, while the text field connects its own callback because it filters events. Each creator
 * returns the new control as a shared pointer, and the parent is handed the same one. Other
 * helpers adjust an existing element: its name, classes, display, wheel scrolling or allowed
 * range.
 */
#include "Core/UISolution/VisualElementExtension.h"

#include <algorithm>

namespace Core::UISolution::VisualElementExtension {

using Engine::Scene::Rect;
using Engine::Scene::Vec2;
using Engine::Scene::Vec2Int;
using Engine::Scene::Vec3;
using Engine::Scene::Vec4;
using namespace Engine::UI::Elements;

namespace {

// Shared tail of the value controls. The caller builds and configures the field; this sets the
// value, connects the callback and attaches the field last, so the parent receives it complete.
template <class Field, class T, class Callback>
std::shared_ptr<Field> AddField(VisualElement& element, std::shared_ptr<Field> field, const T& value,
                                Callback valueChange) {
    field->SetValueWithoutNotify(value);
    // An empty callback is not connected, because calling an empty std::function throws. Otherwise
    // it is moved into the lambda and lives as long as the field keeps that lambda.
    if (valueChange) field->OnValueChanged([cb = std::move(valueChange)](const T& v) { cb(v); });
    element.Add(field);
    return field;
}

// Maximum input length given to the integer, float and long fields.
constexpr int NumberInputLength = 1000;

}  // namespace

std::shared_ptr<VisualElement> AddEmpty(VisualElement& element, const std::string& name) {
    auto empty = Make<VisualElement>();
    // With an empty name the element keeps the name it was made with.
    if (!name.empty()) empty->SetName(name);
    element.Add(empty);
    return empty;
}

std::shared_ptr<VisualElement> InsertEmpty(VisualElement& element, int index, const std::string& name) {
    auto empty = Make<VisualElement>();
    if (!name.empty()) empty->SetName(name);
    element.Insert(index, empty);
    return empty;
}

std::shared_ptr<Label> AddLabel(VisualElement& element, const std::string& value) {
    auto label = Make<Label>(value);
    element.Add(label);
    return label;
}

std::shared_ptr<Button> AddButton(VisualElement& element, std::function<void()> onClick) {
    // Passing a std::string selects the labelled overload, so this doesn't call itself.
    return AddButton(element, std::string(), std::move(onClick));
}

std::shared_ptr<Button> AddButton(VisualElement& element, const std::string& label,
                                  std::function<void()> onClick) {
    auto button = Make<Button>(label, std::move(onClick));
    element.Add(button);
    return button;
}

std::shared_ptr<Image> AddImage(VisualElement& element, std::shared_ptr<Engine::Render::Sprite> sprite,
                                const std::string& name) {
    auto image = Make<Image>();
    image->SetSprite(std::move(sprite));
    if (!name.empty()) image->SetName(name);
    element.Add(image);
    return image;
}

void AddSeparator(VisualElement& element) {
    AddEmpty(element)->AddToClassList("separator");
}

VisualElement& SetName(VisualElement& element, const std::string& name) {
    // An empty name is ignored, so this can't be used to clear a name.
    if (!name.empty()) element.SetName(name);
    return element;
}

VisualElement& AddToClassList(VisualElement& element, std::initializer_list<std::string> classNames) {
    for (const auto& name : classNames) element.AddToClassList(name);
    return element;
}

void SetVisible(VisualElement& element, bool state) {
    // None takes the element out of the layout, so its siblings close the gap. Showing it sets
    // Flex as an inline value, whatever display was there before.
    element.Style().display = state ? Display::Flex : Display::None;
}

void FixListViewScrollingBug(ListView& listView) {
    // The callback keeps this raw pointer, so the scroller has to live as long as the list view
    // can receive wheel events.
    auto* scroller = &listView.GetScrollView().VerticalScroller();
    listView.RegisterCallback<WheelEvent>([scroller](WheelEvent& e) {
        // The factor turns small wheel deltas into scroll distance and flips the sign: a delta of
        // -0.05 moves the scroller by +500.
        scroller->SetValue(scroller->Value() + e.wheelDelta.y * -10000.f);
        // Keeps the wheel event from going on to the list's ancestors, where an outer scroll view
        // could move as well.
        e.StopPropagation();
    });
}

// Keeps both components of the field within min and max. On each axis min must not exceed max, as
// std::clamp requires. The value is checked when it changes, so one that is already out of range
// stays until the next change.
void SetRangeValidation(Vector2IntField& field, Vec2Int min, Vec2Int max) {
    Vector2IntField* self = &field;
    field.RegisterCallback<ChangeEvent<Vec2Int>>(
        [self, min, max](ChangeEvent<Vec2Int>& e) {
            // A trickle-down callback also sees events on their way to descendants; only the
            // field's own change counts.
            if (e.Target() != self) return;
            Vec2Int clamped{std::clamp(e.newValue.x, min.x, max.x), std::clamp(e.newValue.y, min.y, max.y)};
            // An in-range value passes on to the other callbacks. This also ends the recursion:
            // the SetValue below raises a new change event, which arrives here already clamped.
            if (clamped == e.newValue) return;
            // The out-of-range event is stopped before the corrected value is set, so later
            // callbacks hear only the clamped one. With a range of (0, 0) to (100, 100), (-5, 200)
            // is dropped and (0, 100) is reported.
            e.StopPropagation();
            e.PreventDefault();
            self->SetValue(clamped);
        },
        TrickleDown::Yes);
}

std::shared_ptr<Toggle> Add(VisualElement& element, const std::string& label, bool value,
                            std::function<void(bool)> valueChange) {
    return AddField(element, Make<Toggle>(label), value, std::move(valueChange));
}

// Has its own name because Add with a bool value already makes a Toggle.
std::shared_ptr<RadioButton> AddRadio(VisualElement& element, const std::string& label, bool value,
                                      std::function<void(bool)> valueChange) {
    return AddField(element, Make<RadioButton>(label), value, std::move(valueChange));
}

std::shared_ptr<TextField> Add(VisualElement& element, const std::string& label, const std::string& value,
                               std::function<void(const std::string&)> valueChange) {
    auto field = Make<TextField>(label);
    field->SetValueWithoutNotify(value);
    if (valueChange) {
        // A raw pointer, because a shared one held by the field's own callback would keep the
        // field alive for ever.
        TextField* self = field.get();
        field->RegisterCallback<ChangeEvent<std::string>>(
            [self, cb = std::move(valueChange)](ChangeEvent<std::string>& e) {
                // Reports a change only while the field still holds the new value. If the field
                // holds "a" and an event announces "zzz", nothing is called.
                if (self->Value() == e.newValue) cb(e.newValue);
            });
    }
    element.Add(field);
    return field;
}

std::shared_ptr<TextField> Add(VisualElement& element, const std::string& label, const char* value,
                               std::function<void(const std::string&)> valueChange) {
    // A null value becomes empty text. This overload also keeps a string literal with an empty
    // callback from converting to bool and making a Toggle.
    return Add(element, label, std::string(value ? value : ""), std::move(valueChange));
}

std::shared_ptr<IntegerField> Add(VisualElement& element, const std::string& label, int value,
                                  std::function<void(int)> valueChange) {
    auto field = Make<IntegerField>(label);
    // The limit is set before AddField fills in the value.
    field->SetMaxLength(NumberInputLength);
    return AddField(element, field, value, std::move(valueChange));
}

std::shared_ptr<FloatField> Add(VisualElement& element, const std::string& label, float value,
                                std::function<void(float)> valueChange) {
    auto field = Make<FloatField>(label);
    field->SetMaxLength(NumberInputLength);
    return AddField(element, field, value, std::move(valueChange));
}

std::shared_ptr<LongField> Add(VisualElement& element, const std::string& label, std::int64_t value,
                               std::function<void(std::int64_t)> valueChange) {
    auto field = Make<LongField>(label);
    field->SetMaxLength(NumberInputLength);
    return AddField(element, field, value, std::move(valueChange));
}

std::shared_ptr<Vector2Field> Add(VisualElement& element, const std::string& label, Vec2 value,
                                  std::function<void(Vec2)> valueChange) {
    return AddField(element, Make<Vector2Field>(label), value, std::move(valueChange));
}

std::shared_ptr<Vector2IntField> Add(VisualElement& element, const std::string& label, Vec2Int value,
                                     std::function<void(Vec2Int)> valueChange) {
    return AddField(element, Make<Vector2IntField>(label), value, std::move(valueChange));
}

std::shared_ptr<Vector3Field> Add(VisualElement& element, const std::string& label, Vec3 value,
                                  std::function<void(Vec3)> valueChange) {
    return AddField(element, Make<Vector3Field>(label), value, std::move(valueChange));
}

std::shared_ptr<Vector4Field> Add(VisualElement& element, const std::string& label, Vec4 value,
                                  std::function<void(Vec4)> valueChange) {
    return AddField(element, Make<Vector4Field>(label), value, std::move(valueChange));
}

std::shared_ptr<RectField> Add(VisualElement& element, const std::string& label, Rect value,
                               std::function<void(Rect)> valueChange) {
    return AddField(element, Make<RectField>(label), value, std::move(valueChange));
}

std::shared_ptr<Slider> Add(VisualElement& element, const std::string& label, float value, float min,
                            float max, std::function<void(float)> valueChange) {
    // The range goes in at construction, so it is already in force when AddField sets the value.
    auto slider = Make<Slider>(label, min, max, SliderDirection::Horizontal, 0.f);
    return AddField(element, slider, value, std::move(valueChange));
}

std::shared_ptr<SliderInt> Add(VisualElement& element, const std::string& label, int value, int min, int max,
                               std::function<void(int)> valueChange) {
    auto slider = Make<SliderInt>(label, min, max, SliderDirection::Horizontal, 0.f);
    return AddField(element, slider, value, std::move(valueChange));
}

namespace {

// Counterpart of AddField for dropdowns. It sets no value, because the callers construct the
// dropdown on its starting index.
std::shared_ptr<DropdownField> Connect(VisualElement& element, std::shared_ptr<DropdownField> dropdown,
                                       DropdownChange valueChange) {
    if (valueChange) {
        DropdownField* self = dropdown.get();
        dropdown->OnValueChanged(
            [self, cb = std::move(valueChange)](const std::string& text) { cb(self->Index(), text); });
    }
    element.Add(dropdown);
    return dropdown;
}

}  // namespace

std::shared_ptr<DropdownField> Add(VisualElement& element, const std::string& label,
                                   const std::string& current, const std::vector<std::string>& options,
                                   DropdownChange valueChange) {
    // Stays 0 when current is empty or not found, so the first option is selected. With options
    // {"a", "b"}, "b" gives 1 and "missing" gives 0; among duplicates the first match wins.
    int index = 0;
    if (!current.empty())
        if (auto it = std::find(options.begin(), options.end(), current); it != options.end())
            index = static_cast<int>(it - options.begin());
    // An empty list has no entry 0, so it starts on -1, meaning no selection.
    return Connect(element, Make<DropdownField>(label, options, options.empty() ? -1 : index),
                   std::move(valueChange));
}

std::shared_ptr<DropdownField> Add(VisualElement& element, const std::vector<std::string>& options,
                                   DropdownChange valueChange) {
    // The empty current text makes the first option the starting choice.
    return Add(element, std::string(), std::string(), options, std::move(valueChange));
}

std::shared_ptr<DropdownField> AddDropdown(VisualElement& element, const std::string& label,
                                           DropdownChange valueChange) {
    // Starts without options, for callers that fill in the choices later.
    return Connect(element, Make<DropdownField>(label), std::move(valueChange));
}

}  // namespace Core::UISolution::VisualElementExtension
