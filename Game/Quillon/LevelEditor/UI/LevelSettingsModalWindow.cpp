/*
 * Edits the open level's settings in a modal window, with two kinds of fields. Background, times
 * and early win rule are written to the level as soon as they change, while width and height wait
 * in _width and _height until SaveClicked. Refresh goes the other way and fills the fields from
 * the level, on each show and when a level loads while the window is open. It sets values without
 * notifying, so that filling a field does not count as an edit.
 */
#include "Game/Quillon/LevelEditor/UI/LevelSettingsModalWindow.h"

#include <algorithm>

#include "Core/Events/TypeNames.h"
#include "Core/UISolution/VisualElementExtension.h"
#include "Game/Quillon/LevelEditor/LevelModelEditor.h"
#include "Game/Quillon/Model/BackgroundType.h"
#include "Game/Quillon/Model/EarlyWinFullFillRule.h"
#include "Game/Quillon/Model/EarlyWinRule.h"

namespace Game::Quillon::LevelEditor::UI {

namespace Ext = Core::UISolution::VisualElementExtension;
namespace El = Engine::UI::Elements;

namespace {

// First in the rule dropdown and not a key among the rules, so choosing it leaves the level
// without a rule.
constexpr const char* NoRule = "None";

// The order matters: ChangeBackgroundType stores the position in this list, and Refresh casts that
// number back to a BackgroundType. Yellow stands at position 1 and is stored as 1, so the list has
// to follow the enum's values.
std::vector<std::string> BackgroundNames() {
    std::vector<std::string> names;
    for (auto type :
         {BackgroundType::Blue, BackgroundType::Yellow, BackgroundType::Green, BackgroundType::Violet})
        names.emplace_back(BackgroundTypeName(type));
    return names;
}

}  // namespace

LevelSettingsModalWindow::LevelSettingsModalWindow(std::shared_ptr<El::VisualElement> root,
                                                   std::shared_ptr<LevelModelEditor> levelModelEditor)
    : ModalWindow(std::move(root)),
      _levelModelEditor(std::move(levelModelEditor)),
      _earlyWinRules(GetEarlyWinRulesMapping()) {
    SetTitle("Level Settings");

    auto size = Ext::AddEmpty(Body());
    Ext::AddToClassList(*size, {"horizontal-layout", "align_flex-end", "inner-group"});
    _widthField = Ext::Add(*size, "Width", 0, [this](int value) { WidthChanged(value); });
    _heightField = Ext::Add(*size, "Height", 0, [this](int value) { HeightChanged(value); });
    for (auto* field : {_widthField.get(), _heightField.get()})
        Ext::AddToClassList(*field, {"flex-grow", "vertical-layout"});

    _backgroundTypeField =
        Ext::Add(Body(), "Background:", std::string(), BackgroundNames(),
                 [this](int index, const std::string& value) { ChangeBackgroundType(index, value); });

    _levelTimeField = AddControl(
        "Level Time:", [](const LevelData& level) { return level.LevelTime; },
        [](LevelData& level, int value) { level.LevelTime = value; });
    _spawnLockField = AddControl(
        "Spawn Bot Lock Time:", [](const LevelData& level) { return level.SpawnBotLockTimeBeforeEnd; },
        [](LevelData& level, int value) { level.SpawnBotLockTimeBeforeEnd = value; });

    std::vector<std::string> rules{NoRule};
    for (const auto& [name, rule] : _earlyWinRules) rules.push_back(name);
    _earlyWinField = Ext::Add(Body(), "Early Win Rule:", std::string(), rules,
                              [this](int index, const std::string& value) { SetEarlyWinRule(index, value); });

    _saveButton = Ext::AddButton(Footer(), "Save", [this] { SaveClicked(); });
    _saveButton->AddToClassList("button-primary");

    if (_levelModelEditor)
        _levelLoaded = _levelModelEditor->OnLevelLoaded.Connect([this] {
            // A hidden window needs nothing here, because BeforeShow refreshes it anyway.
            if (IsVisible()) Refresh();
        });
}

// The class name serves as the dropdown text and as the key for finding the rule. There is one
// instance per rule and window, and SetEarlyWinRule hands out that same instance, so levels edited
// here share it.
LevelSettingsModalWindow::EarlyWinRules LevelSettingsModalWindow::GetEarlyWinRulesMapping() {
    return {{Core::Events::SimpleTypeName(typeid(EarlyWinFullFillRule)),
             std::make_shared<EarlyWinFullFillRule>()},
            {Core::Events::SimpleTypeName(typeid(EarlyWinRule)), std::make_shared<EarlyWinRule>()}};
}

// Looked up anew by the handlers on each edit, so that a change reaches the level open now and not
// the one open when the window was made.
std::shared_ptr<LevelData> LevelSettingsModalWindow::GetLevelData() const {
    if (!_levelModelEditor || !_levelModelEditor->GetLevelModel()) return nullptr;
    return _levelModelEditor->GetLevelModel()->GetLevelData();
}

// Adds a number field tied to one level value: write runs when the user edits it, and read is
// queued in _initializers for Refresh. A new setting of this kind needs only one more call.
// Without a level an edit is dropped.
std::shared_ptr<El::IntegerField> LevelSettingsModalWindow::AddControl(
    const std::string& label, std::function<int(const LevelData&)> read,
    std::function<void(LevelData&, int)> write) {
    auto field = Ext::Add(Body(), label, 0, [this, write = std::move(write)](int value) {
        if (auto level = GetLevelData()) write(*level, value);
    });
    // A plain pointer, valid while the field lives. The caller keeps the returned field in a
    // member for that.
    El::IntegerField* shown = field.get();
    _initializers.push_back([shown, read = std::move(read)](const LevelData& level) {
        shown->SetValueWithoutNotify(read(level));
    });
    return field;
}

// Limits the width to between 1 and the field's bounds. With bounds 9 wide, 12 becomes 9 and 0
// becomes 1. The inner max keeps the upper limit at 1 or more, as std::clamp requires it not to be
// below the lower one.
int LevelSettingsModalWindow::ClampWidth(int value) const {
    const int most = _levelModelEditor ? std::max(1, _levelModelEditor->FieldBounds().Size.x) : 1;
    return std::clamp(value, 1, most);
}

int LevelSettingsModalWindow::ClampHeight(int value) const {
    const int most = _levelModelEditor ? std::max(1, _levelModelEditor->FieldBounds().Size.y) : 1;
    return std::clamp(value, 1, most);
}

void LevelSettingsModalWindow::WidthChanged(int value) {
    _width = ClampWidth(value);
    // Shows the corrected number without notifying, so this handler is not run a second time.
    if (_width != value) _widthField->SetValueWithoutNotify(_width);
}

void LevelSettingsModalWindow::HeightChanged(int value) {
    _height = ClampHeight(value);
    if (_height != value) _heightField->SetValueWithoutNotify(_height);
}

void LevelSettingsModalWindow::BeforeShow() {
    Refresh();
}

// The grid size is read even when there is no level data. The remaining fields then keep what they
// showed before.
void LevelSettingsModalWindow::Refresh() {
    const auto level = GetLevelData();
    const auto& model = _levelModelEditor ? _levelModelEditor->GetLevelModel() : nullptr;
    // Kept as the size to compare with, so that SaveClicked can tell whether the user changed
    // anything.
    _gridSize = model ? model->GetData()->GridBounds() : BoardBounds{};
    _width = _gridSize.Size.x;
    _height = _gridSize.Size.y;
    _widthField->SetValueWithoutNotify(_width);
    _heightField->SetValueWithoutNotify(_height);
    if (!level) return;
    _backgroundTypeField->SetValueWithoutNotify(
        BackgroundTypeName(static_cast<BackgroundType>(level->BackgroundType)));
    std::string rule = NoRule;
    if (const auto& current = level->CustomWinRule) {
        const auto& currentRule = *current;
        for (const auto& [name, instance] : _earlyWinRules) {
            const auto& known = *instance;
            // Only an exact class match counts. A rule of another class shows as "None" but stays
            // in the level until the user picks something.
            if (typeid(currentRule) == typeid(known)) rule = name;
        }
    }
    _earlyWinField->SetValueWithoutNotify(rule);
    for (const auto& initialize : _initializers) initialize(*level);
}

void LevelSettingsModalWindow::ChangeBackgroundType(int index, const std::string&) {
    // A negative index means nothing is chosen, and the level keeps its background.
    if (index < 0) return;
    if (auto level = GetLevelData()) level->BackgroundType = index;
}

void LevelSettingsModalWindow::SetEarlyWinRule(int, const std::string& value) {
    auto level = GetLevelData();
    if (!level) return;
    // Cleared first, so "None" or a name without a rule ends with no rule set.
    level->CustomWinRule = nullptr;
    for (const auto& [name, rule] : _earlyWinRules) {
        if (name == value) level->CustomWinRule = rule;
    }
}

void LevelSettingsModalWindow::SaveClicked() {
    // Resizes only on a real difference: with 9 by 9 loaded and 9 by 10 entered it calls
    // SetGridSize(9, 10), while an untouched size leaves the grid alone. The other settings are
    // already in the level by now.
    if (_levelModelEditor && (_width != _gridSize.Size.x || _height != _gridSize.Size.y)) {
        _levelModelEditor->SetGridSize(_width, _height);
        // Read back from the model, so the next comparison uses the size the grid has now and not
        // the one asked for.
        _gridSize = _levelModelEditor->GetLevelModel()
                        ? _levelModelEditor->GetLevelModel()->GetData()->GridBounds()
                        : BoardBounds{};
    }
    Hide();
}

}  // namespace Game::Quillon::LevelEditor::UI
