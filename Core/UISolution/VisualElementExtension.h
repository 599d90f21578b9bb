#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Render/Sprite.h"
#include "Engine/UI/Elements/Collections.h"
#include "Engine/UI/Elements/Controls.h"

// Building blocks of the editor panels: each Add appends a new element to `element` and
// returns it. A value control starts on its value without a change notice and, when given
// `valueChange`, calls it with each new value. An empty label is the form without one.
namespace Core::UISolution::VisualElementExtension {

using Engine::UI::Elements::VisualElement;
namespace El = Engine::UI::Elements;

std::shared_ptr<VisualElement> AddEmpty(VisualElement& element, const std::string& name = {});
std::shared_ptr<VisualElement> InsertEmpty(VisualElement& element, int index, const std::string& name = {});
std::shared_ptr<El::Label> AddLabel(VisualElement& element, const std::string& value);
std::shared_ptr<El::Button> AddButton(VisualElement& element, std::function<void()> onClick);
std::shared_ptr<El::Button> AddButton(VisualElement& element, const std::string& label,
                                      std::function<void()> onClick);
std::shared_ptr<El::Image> AddImage(VisualElement& element, std::shared_ptr<Engine::Render::Sprite> sprite,
                                    const std::string& name = {});
void AddSeparator(VisualElement& element);
VisualElement& SetName(VisualElement& element, const std::string& name);
VisualElement& AddToClassList(VisualElement& element, std::initializer_list<std::string> classNames);
// Flex (laid out and shown) or none (out of the layout).
void SetVisible(VisualElement& element, bool state);

// The list view's wheel: its scroller moves by the vertical delta × −10000 and the wheel
// goes no further.
void FixListViewScrollingBug(El::ListView& listView);
// Clamps the field's own changes into [min, max] before its other change callbacks: a value
// outside is stopped there and replaced by the clamped one, which raises its own change.
void SetRangeValidation(El::Vector2IntField& field, Engine::Scene::Vec2Int min, Engine::Scene::Vec2Int max);

std::shared_ptr<El::Toggle> Add(VisualElement& element, const std::string& label, bool value,
                                std::function<void(bool)> valueChange = {});
std::shared_ptr<El::RadioButton> AddRadio(VisualElement& element, const std::string& label, bool value,
                                          std::function<void(bool)> valueChange = {});
// The callback runs only when the field's value is the change's new value.
std::shared_ptr<El::TextField> Add(VisualElement& element, const std::string& label, const std::string& value,
                                   std::function<void(const std::string&)> valueChange = {});
std::shared_ptr<El::TextField> Add(VisualElement& element, const std::string& label, const char* value,
                                   std::function<void(const std::string&)> valueChange = {});
std::shared_ptr<El::IntegerField> Add(VisualElement& element, const std::string& label, int value,
                                      std::function<void(int)> valueChange = {});
std::shared_ptr<El::FloatField> Add(VisualElement& element, const std::string& label, float value,
                                    std::function<void(float)> valueChange = {});
std::shared_ptr<El::LongField> Add(VisualElement& element, const std::string& label, std::int64_t value,
                                   std::function<void(std::int64_t)> valueChange = {});
std::shared_ptr<El::Vector2Field> Add(VisualElement& element, const std::string& label,
                                      Engine::Scene::Vec2 value,
                                      std::function<void(Engine::Scene::Vec2)> valueChange = {});
std::shared_ptr<El::Vector2IntField> Add(VisualElement& element, const std::string& label,
                                         Engine::Scene::Vec2Int value,
                                         std::function<void(Engine::Scene::Vec2Int)> valueChange = {});
std::shared_ptr<El::Vector3Field> Add(VisualElement& element, const std::string& label,
                                      Engine::Scene::Vec3 value,
                                      std::function<void(Engine::Scene::Vec3)> valueChange = {});
std::shared_ptr<El::Vector4Field> Add(VisualElement& element, const std::string& label,
                                      Engine::Scene::Vec4 value,
                                      std::function<void(Engine::Scene::Vec4)> valueChange = {});
std::shared_ptr<El::RectField> Add(VisualElement& element, const std::string& label,
                                   Engine::Scene::Rect value,
                                   std::function<void(Engine::Scene::Rect)> valueChange = {});
// Horizontal sliders of page size 0 over [min, max].
std::shared_ptr<El::Slider> Add(VisualElement& element, const std::string& label, float value, float min,
                                float max, std::function<void(float)> valueChange = {});
std::shared_ptr<El::SliderInt> Add(VisualElement& element, const std::string& label, int value, int min,
                                   int max, std::function<void(int)> valueChange = {});

// Dropdowns: the callback gets the index after the change and the chosen text. The first
// choice is the index of `current` among `options`, 0 when it is empty or not there.
using DropdownChange = std::function<void(int index, const std::string& text)>;
std::shared_ptr<El::DropdownField> Add(VisualElement& element, const std::string& label,
                                       const std::string& current, const std::vector<std::string>& options,
                                       DropdownChange valueChange);
std::shared_ptr<El::DropdownField> Add(VisualElement& element, const std::vector<std::string>& options,
                                       DropdownChange valueChange);
// No choices and nothing chosen (index −1).
std::shared_ptr<El::DropdownField> AddDropdown(VisualElement& element, const std::string& label = {},
                                               DropdownChange valueChange = {});

// A dropdown over the names of an enumeration's values in ascending order of value (the
// engine has no reflection: the caller gives the names); the callback gets the index and
// the value whose name was chosen.
template <class T>
std::shared_ptr<El::DropdownField> AddEnum(VisualElement& element, const std::string& label, T arg,
                                           std::vector<std::pair<std::string, T>> names,
                                           std::function<void(int, T)> valueChange = {}) {
    std::stable_sort(names.begin(), names.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
    std::vector<std::string> options;
    std::string current;
    for (const auto& [name, value] : names) {
        options.push_back(name);
        if (value == arg && current.empty()) current = name;
    }
    DropdownChange change;
    if (valueChange)
        change = [names, valueChange](int index, const std::string&) {
            if (index >= 0 && index < static_cast<int>(names.size()))
                valueChange(index, names[static_cast<std::size_t>(index)].second);
        };
    return Add(element, label, current, options, std::move(change));
}

}  // namespace Core::UISolution::VisualElementExtension
