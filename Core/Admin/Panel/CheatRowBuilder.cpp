/*
 * Draws cheat controls as rows and answers the height of each piece, from which the caller works
 * out where the next one goes. Item goes through Place, which makes the row, to Controls, which
 * picks the view by the control's dynamic type; groups and containers come back to Place for their
 * children. Input takes the other way: a listener calls the function made by Run, which passes the
 * control and the data to `_act`. Values are read while a row is built and nothing here refreshes
 * them, so a changed value shows once the rows are built again.
 */
#include "Core/Admin/Panel/CheatRowBuilder.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "Core/Admin/Button.h"
#include "Core/Admin/Checkbox.h"
#include "Core/Admin/Container.h"
#include "Core/Admin/Dropdown.h"
#include "Core/Admin/Group.h"
#include "Core/Admin/Increment.h"
#include "Core/Admin/Input.h"
#include "Core/Admin/Panel/CheatRow.h"
#include "Core/Admin/Panel/PanelDrawing.h"
#include "Core/Admin/Text.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"

namespace Core::Admin::Panel {

namespace {

using Engine::Render::FontStyle;
using Engine::Scene::GameObject;
using D = PanelDrawing;

constexpr const char* Dark = "#2A2A40";
constexpr const char* Muted = "#6B6F8A";
constexpr const char* Field = "#E9ECF5";
// 8 less than RowHeight, which leaves room for the edge that MakeButton draws 6 below the face.
constexpr float ButtonHeight = 96.f;
constexpr float StepWidth = 132.f;
constexpr float ChipHeight = 88.f;

std::string Show(int value) {
    return std::to_string(value);
}
// The g format drops trailing zeros and keeps six significant digits: 10.0 shows as 10, 0.25 as
// 0.25.
std::string Show(float value) {
    return fmt::format("{:g}", value);
}

void Resize(const std::shared_ptr<GameObject>& object, float width, float height) {
    object->GetRectTransform()->SetSizeDelta({width, height});
}

}  // namespace

CheatRowBuilder::CheatRowBuilder(std::shared_ptr<GameObject> content, Act act)
    : _content(std::move(content)), _act(std::move(act)) {}

// The function holds its own copy of `_act` and a weak pointer to the control, and nothing of the
// builder, so listeners may outlive the builder. If the control is gone, the click does nothing.
CheatRowBuilder::Runner CheatRowBuilder::Run(const std::shared_ptr<CheatItem>& item) const {
    std::weak_ptr<CheatItem> weak = item;
    return [weak, act = _act](const CheatData& data) {
        // The control may have left its list since the row was drawn.
        if (auto control = weak.lock()) act(control, data);
    };
}

// The height is fixed: a longer text does not make the box taller or move what follows.
float CheatRowBuilder::Info(const std::string& text, float x, float y, float width) const {
    auto box = D::TopLeft("Info", _content, x, y, width, RowHeight);
    D::Shape(box, D::Hex("#FFD23F"), 28.f);
    D::Label(D::Anchored("Text", box, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {-48.f, 0.f}), text, 44,
             FontStyle::Bold, D::Hex(Dark));
    return RowHeight;
}

float CheatRowBuilder::Header(const CheatList& list, float x, float y, float width) const {
    auto band = D::TopLeft("Header", _content, x, y, width, HeaderHeight);
    D::Shape(band, D::Hex("#5A4FCF"), 28.f);
    auto text = D::Label(D::Anchored("Text", band, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {-56.f, 0.f}),
                         list.Header(), 56, FontStyle::Bold, Engine::Scene::Color::White());
    text->SetOutline(D::Hex("#1E1F4A"), 4.f);
    return HeaderHeight;
}

float CheatRowBuilder::Item(const std::shared_ptr<CheatItem>& item, float x, float y, float width) const {
    return Place(_content, item, x, y, width);
}

// Makes one row under `parent`, with the optional caption on top and the controls below it. A
// titled button, for example, takes 52 + 104 = 156. Top level rows and the children of groups both
// come through here.
float CheatRowBuilder::Place(const std::shared_ptr<GameObject>& parent,
                             const std::shared_ptr<CheatItem>& item, float x, float y, float width) const {
    // A null entry takes no room; Stack relies on the zero to leave out the gap as well.
    if (!item) return 0.f;
    // The height is not known until the controls are drawn, so the row starts at zero and is
    // resized at the end. The children hang from its top left corner, and the row's pivot is there
    // too, so the resize moves nothing.
    auto row = D::TopLeft(std::string(item->Template()), parent, x, y, width, 0.f);
    row->AddComponent<CheatRow>()->SetItem(item);
    float top = 0.f;
    if (!item->Title().empty()) {
        D::Label(D::TopLeft("Title", row, 0.f, 0.f, width, CaptionHeight), item->Title(), 34,
                 FontStyle::Regular, D::Hex(Muted));
        top = CaptionHeight;
    }
    const float height = top + Controls(row, item, top, width);
    Resize(row, width, height);
    return height;
}

// Draws the view for the control's type, starting `top` below the row's top, and answers the
// height below `top`, without the caption. The first cast that succeeds decides, so the order of
// the tests matters for a type that derives from another one tested here.
float CheatRowBuilder::Controls(const std::shared_ptr<GameObject>& row,
                                const std::shared_ptr<CheatItem>& item, float top, float width) const {
    auto run = Run(item);
    if (auto button = std::dynamic_pointer_cast<Core::Admin::Button>(item)) {
        auto control = D::MakeButton(D::TopLeft("Action", row, 0.f, top, width, ButtonHeight),
                                     button->Label(), "#3D8BFF", "#2E6BC4");
        control->OnClick().AddListener([run] { run(CheatData{}); });
        return RowHeight;
    }
    if (auto checkbox = std::dynamic_pointer_cast<Checkbox>(item)) {
        D::Label(D::TopLeft("Label", row, 0.f, top, width - ButtonHeight - Gap, ButtonHeight),
                 checkbox->Label(), 44, FontStyle::Regular, D::Hex(Dark));
        auto box = D::TopLeft("Toggle", row, width - ButtonHeight, top, ButtonHeight, ButtonHeight);
        auto face = D::Shape(box, D::Hex(Field), 24.f, true);
        // Inset by 16 on every side, so the mark is 64 wide in the 96 box.
        auto check = D::Shape(D::Anchored("Check", box, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {-32.f, -32.f}),
                              D::Hex("#3DC25B"), 16.f);
        auto toggle = box->AddComponent<Engine::UI::Toggle>();
        toggle->SetTargetGraphic(face);
        toggle->SetCheckmark(check);
        // Sets the state without an event and before the listener is added, so drawing the row
        // does not run the cheat.
        toggle->SetIsOnWithoutNotify(checkbox->Value());
        toggle->OnValueChanged.Add([run](bool on) { run(CheatData{on}); });
        return RowHeight;
    }
    // All options lie open as a grid of chips, three to a line, under the current value.
    if (auto dropdown = std::dynamic_pointer_cast<Dropdown>(item)) {
        D::Label(D::TopLeft("Value", row, 0.f, top, width, CaptionHeight), dropdown->Value(), 44,
                 FontStyle::Bold, D::Hex(Dark));
        const auto& options = dropdown->Options();
        constexpr std::size_t columns = 3;
        const float chipWidth = (width - Gap * static_cast<float>(columns - 1)) / static_cast<float>(columns);
        // Without options the loop does not run and the row is just the value's line.
        float height = CaptionHeight;
        for (std::size_t i = 0; i < options.size(); ++i) {
            const std::size_t column = i % columns;
            const std::size_t line = i / columns;
            const float x = static_cast<float>(column) * (chipWidth + Gap);
            const float y = top + CaptionHeight + Gap / 2.f + static_cast<float>(line) * (ChipHeight + 16.f);
            // Compared by value, so equal options are all marked as chosen; the click still tells
            // them apart by index.
            const bool chosen = options[i] == dropdown->Value();
            auto chip =
                D::MakeButton(D::TopLeft(fmt::format("Option{}", i), row, x, y, chipWidth, ChipHeight),
                              options[i], chosen ? "#3DC25B" : "#3D8BFF", chosen ? "#2E9A47" : "#2E6BC4", 34);
            chip->OnClick().AddListener([run, index = static_cast<int>(i)] { run(CheatData{index}); });
            // Overwritten by each chip, so the last one, in the lowest line, decides. For option 4
            // that is 164 + 88 + 8 = 260.
            height = y - top + ChipHeight + 8.f;
        }
        return height;
    }
    if (auto input = std::dynamic_pointer_cast<Core::Admin::Input>(item)) {
        constexpr float setWidth = 220.f;
        auto fieldObject = D::TopLeft("Field", row, 0.f, top, width - setWidth - Gap, ButtonHeight);
        D::Shape(fieldObject, D::Hex(Field), 28.f, true);
        auto text =
            D::Label(D::Anchored("Text", fieldObject, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {-48.f, 0.f}), "",
                     44, FontStyle::Regular, D::Hex(Dark));
        auto field = fieldObject->AddComponent<Engine::UI::InputField>();
        field->SetTextComponent(text);
        // The text reaches the cheat through the Set button alone; typing runs nothing.
        field->SetTextWithoutNotify(input->Value());
        auto set = D::MakeButton(D::TopLeft("Set", row, width - setWidth, top, setWidth, ButtonHeight), "Set",
                                 "#3DC25B", "#2E9A47");
        // Held weakly so that the button's listener does not keep the field in memory. A field
        // that can still be locked may already be destroyed in the scene, hence the IsAlive test
        // at the click.
        std::weak_ptr<Engine::UI::InputField> weakField = field;
        set->OnClick().AddListener([run, weakField] {
            if (auto entered = weakField.lock(); Engine::Scene::IsAlive(entered))
                run(CheatData{entered->GetText()});
        });
        return RowHeight;
    }
    // The two number types have separate casts because each Increment<T> is a type of its own.
    if (std::dynamic_pointer_cast<Increment<int>>(item)) return Stepper<int>(row, item, top, width);
    if (std::dynamic_pointer_cast<Increment<float>>(item)) return Stepper<float>(row, item, top, width);
    if (auto text = std::dynamic_pointer_cast<Core::Admin::Text>(item)) {
        D::Label(D::TopLeft("Value", row, 0.f, top, width, 64.f), text->Value(), 44, FontStyle::Regular,
                 D::Hex(Dark));
        return 64.f;
    }
    // Tested before Container, so a group that is also a container still gets its side by side
    // layout when its template asks for it.
    if (auto group = std::dynamic_pointer_cast<Group>(item)) {
        return item->Template() == "GroupH" ? Line(row, group->Cheats(), top, width)
                                            : Stack(row, group->Cheats(), top, width);
    }
    if (auto container = std::dynamic_pointer_cast<Core::Admin::Container>(item))
        return Stack(row, container->Cheats(), top, width);
    // A control of any other type gets a visible line with its template's name, so it is noticed
    // and the rows below stay in place.
    D::Label(D::TopLeft("Unknown", row, 0.f, top, width, CaptionHeight),
             fmt::format("No view for \"{}\"", item->Template()), 34, FontStyle::Regular, D::Hex(Muted));
    return CaptionHeight;
}

// Draws the value in the middle with one minus and one plus button per step. `item` must be an
// Increment<T>, as the cast is used unchecked; Controls makes the same cast before calling.
template <class T>
float CheatRowBuilder::Stepper(const std::shared_ptr<GameObject>& row, const std::shared_ptr<CheatItem>& item,
                               float top, float width) const {
    auto stepper = std::dynamic_pointer_cast<Increment<T>>(item);
    // A copy, so that the default step of 1 can be added without changing the control.
    std::vector<T> steps = stepper->Steps;
    if (steps.empty()) steps.push_back(T{1});
    // Outermost buttons take the last steps: -10 -1 [value] +1 +10.
    const std::size_t count = steps.size();
    // The value takes what the buttons leave, but at least the width of one button. With a width
    // of 920 and two steps it is 920 - 4 * 148 = 328 wide and starts at 296.
    const float valueWidth = std::max(StepWidth, width - 2.f * static_cast<float>(count) * (StepWidth + Gap));
    const float valueX = static_cast<float>(count) * (StepWidth + Gap);
    auto box = D::TopLeft("Value", row, valueX, top, valueWidth, ButtonHeight);
    D::Shape(box, D::Hex(Field), 28.f);
    D::Label(D::Fill("Text", box), Show(stepper->Value()), 44, FontStyle::Bold, D::Hex(Dark), true);
    auto run = Run(item);
    std::weak_ptr<Increment<T>> weak = stepper;
    for (std::size_t i = 0; i < count; ++i) {
        const T step = steps[i];
        const float offset = static_cast<float>(i + 1) * (StepWidth + Gap);
        for (int sign : {-1, 1}) {
            // Mirrored around the value box. In the same example step 0 puts its buttons at 148
            // and 640, and step 1 at 0 and 788, where the last one ends exactly at 920.
            const float x = sign < 0 ? valueX - offset : valueX + valueWidth + offset - StepWidth;
            auto name = fmt::format("{}{}", sign < 0 ? "Minus" : "Plus", i);
            auto button = D::MakeButton(D::TopLeft(name, row, x, top, StepWidth, ButtonHeight),
                                        (sign < 0 ? "-" : "+") + Show(step), "#3D8BFF", "#2E6BC4", 34);
            // Sends the resulting value, not the step: a value of 5 with step 10 sends -5 or 15.
            // No limit is applied here.
            button->OnClick().AddListener([run, weak, step, sign] {
                // The value at the time of the click: a cheat may have changed it since.
                if (auto current = weak.lock())
                    run(CheatData{sign < 0 ? T(current->Value() - step) : T(current->Value() + step)});
            });
        }
    }
    return RowHeight;
}

// Places the items below one another and answers their total height without a gap after the last.
// Heights of 104 and 52 give 104 + 16 + 52 = 172; if nothing took room, the answer is 0.
float CheatRowBuilder::Stack(const std::shared_ptr<GameObject>& row,
                             const std::vector<std::shared_ptr<CheatItem>>& items, float top,
                             float width) const {
    float y = top;
    for (const auto& child : items) {
        const float height = Place(row, child, 0.f, y, width);
        if (height > 0.f) y += height + Gap;
    }
    return y > top ? y - top - Gap : 0.f;
}

// Places the items side by side in equal columns and answers the height of the tallest. A null
// item leaves its column blank, because the width is shared out by the size of the list.
float CheatRowBuilder::Line(const std::shared_ptr<GameObject>& row,
                            const std::vector<std::shared_ptr<CheatItem>>& items, float top,
                            float width) const {
    // Also keeps the division by the count below from dividing by zero.
    if (items.empty()) return 0.f;
    const float count = static_cast<float>(items.size());
    const float childWidth = (width - Gap * (count - 1.f)) / count;
    float height = 0.f;
    for (std::size_t i = 0; i < items.size(); ++i)
        height = std::max(height,
                          Place(row, items[i], static_cast<float>(i) * (childWidth + Gap), top, childWidth));
    return height;
}

float CheatRowBuilder::Console(const std::vector<Engine::Sdk::ConsoleLine>& lines, float x, float y,
                               float width) const {
    auto band = D::TopLeft("ConsoleHeader", _content, x, y, width, HeaderHeight);
    D::Shape(band, D::Hex("#5A4FCF"), 28.f);
    D::Label(D::Anchored("Text", band, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {-56.f, 0.f}), "Console", 56,
             FontStyle::Bold, Engine::Scene::Color::White())
        ->SetOutline(D::Hex("#1E1F4A"), 4.f);
    // Skips all but the last ConsoleLines entries: of 20 lines, the first shown is index 8.
    const std::size_t first = lines.size() > ConsoleLines ? lines.size() - ConsoleLines : 0;
    // At least one line of height, which the placeholder for an empty log needs.
    const std::size_t shown = std::max<std::size_t>(1, lines.size() - first);
    // The extra 32 is a margin of 16 above and below: twelve lines give 12 * 44 + 32 = 560.
    const float height = static_cast<float>(shown) * ConsoleLineHeight + 32.f;
    auto box = D::TopLeft("Console", _content, x, y + HeaderHeight + Gap, width, height);
    D::Shape(box, D::Hex("#1E1F4A"), 28.f);
    if (lines.empty())
        D::Label(D::TopLeft("Line", box, 24.f, 16.f, width - 48.f, ConsoleLineHeight), "No log lines", 34,
                 FontStyle::Regular, D::Hex("#C9CEE0"));
    for (std::size_t i = first; i < lines.size(); ++i) {
        const auto& line = lines[i];
        const char* colour = line.level == Engine::Log::Level::Error     ? "#FF4D6D"
                             : line.level == Engine::Log::Level::Warning ? "#FFD23F"
                                                                         : "#E9ECF5";
        // Counted from `first`, so the oldest line shown is at the top of the box whatever its
        // index.
        D::Label(D::TopLeft("Line", box, 24.f, 16.f + static_cast<float>(i - first) * ConsoleLineHeight,
                            width - 48.f, ConsoleLineHeight),
                 line.text, 34, FontStyle::Regular, D::Hex(colour));
    }
    return HeaderHeight + Gap + height;
}

}  // namespace Core::Admin::Panel
