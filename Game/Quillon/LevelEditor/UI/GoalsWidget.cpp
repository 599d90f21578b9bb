/*
 * Lists the open level's goals in a window and edits that list in place. BeforeShow fills the
 * dropdown from the configured goal editors, and UpdateGoals pairs each goal with its editor and
 * has the list view rebuild its rows through MakeGoalItem and BindGoalItem. Adding and removing
 * both change the level's own vector and then run UpdateGoals again, so _goals is only a snapshot
 * for the rows. Inject has to come before the first show for anything to be listed.
 */
#include "Game/Quillon/LevelEditor/UI/GoalsWidget.h"

#include <algorithm>
#include <stdexcept>
#include <typeinfo>

#include "Core/Events/TypeNames.h"
#include "Core/UISolution/VisualElementExtension.h"
#include "Engine/Container/Injector.h"

namespace Game::Quillon::LevelEditor::UI {

namespace Ext = Core::UISolution::VisualElementExtension;
namespace El = Engine::UI::Elements;
using Goals::EditorGoalData;
using Goals::EditorGoalView;

GoalsWidget::GoalsWidget(std::shared_ptr<El::VisualElement> root)
    : WidgetWindow(std::move(root)), _self(std::make_shared<GoalsWidget*>(this)) {
    SetTitle("Goals");
    auto create = Ext::AddEmpty(Body());
    Ext::AddLabel(*create, "Create Goal");
    auto row = Ext::AddEmpty(*create);
    Ext::AddToClassList(*row, {"horizontal-layout", "align-center"});
    _newGoal = Ext::AddDropdown(*row);
    _newGoal->AddToClassList("flex-grow");
    // Holds the widget weakly, as the rows' remove handlers do.
    _add = Ext::AddButton(*row, [weak = std::weak_ptr<GoalsWidget*>(_self)] {
        if (auto self = weak.lock()) (*self)->AddNewGoal();
    });
    Ext::AddToClassList(*_add, {"button-success", "plus-icon", "toolbar-button"});
    Ext::AddEmpty(*create)->AddToClassList("separator");

    _listView = El::Make<El::ListView>();
    Body().Add(_listView);
    Ext::AddToClassList(*_listView, {"flex-grow", "expand-height"});
    _listView->SetSelectionType(El::SelectionType::None);
    _listView->SetVirtualizationMethod(El::CollectionVirtualizationMethod::DynamicHeight);
    _listView->SetMakeItem([this] { return MakeGoalItem(); });
    _listView->SetBindItem([this](El::VisualElement& element, int index) { BindGoalItem(element, index); });
    _listView->GetScrollView().Style().maxHeight = El::Length::Px(HEIGHT);
    // The full height is the body's, whose own height follows its content: the list is held
    // to the scroll view's limit so the widget does not grow past the screen.
    _listView->Style().maxHeight = El::Length::Px(HEIGHT);

    Body().Style().minHeight = El::Length::Px(HEIGHT);
    Body().Style().minWidth = El::Length::Px(WIDTH);
    Ext::SetVisible(Footer(), false);
}

// Empties the shared cell as well as releasing it: a handler that has already locked _self keeps
// the cell alive, and then finds null in it.
GoalsWidget::~GoalsWidget() {
    *_self = nullptr;
}

void GoalsWidget::Inject(Engine::Container::Injector& injector) {
    Inject(injector.Get<LevelModelEditor>(), injector.Get<LevelEditorViewConfig>());
}

void GoalsWidget::Inject(std::shared_ptr<LevelModelEditor> modelEditor,
                         std::shared_ptr<LevelEditorViewConfig> viewConfig) {
    _modelEditor = std::move(modelEditor);
    _viewConfig = std::move(viewConfig);
}

// The choices are rebuilt on every show and the selection returns to the first. The names come
// from SimpleTypeName, which AddNewGoal applies again to find the editor, so both must form them
// alike.
void GoalsWidget::BeforeShow() {
    _goalNames.clear();
    if (_viewConfig) {
        for (const auto& editor : _viewConfig->LevelGoalEditors)
            if (editor) _goalNames.push_back(Core::Events::SimpleTypeName(editor->GoalType()));
    }
    _newGoal->SetChoices(_goalNames);
    _newGoal->SetIndex(0);
    UpdateGoals();
}

// Points into the level's own data, so changes through it change the level. Null means there is no
// model editor, model or level data. Fetch it again for each use, because another level may be
// loaded in between.
std::vector<std::shared_ptr<GoalData>>* GoalsWidget::LevelGoals() const {
    if (!_modelEditor) return nullptr;
    const auto& model = _modelEditor->GetLevelModel();
    if (!model || !model->GetLevelData()) return nullptr;
    return &model->GetLevelData()->Goals;
}

void GoalsWidget::UpdateGoals() {
    _goals.clear();
    if (const auto* goals = LevelGoals()) {
        // Empty goals get a row too, so that a row's position and Index equal the position in the
        // level's list.
        for (std::size_t i = 0; i < goals->size(); ++i) {
            const auto& goal = (*goals)[i];
            EditorGoalData data{goal, nullptr, static_cast<int>(i)};
            if (goal && _viewConfig) {
                const GoalData& stored = *goal;
                // The first editor for the goal's exact class wins. Without one, Editor stays null
                // and the row shows just its remove button.
                for (const auto& editor : _viewConfig->LevelGoalEditors) {
                    if (editor && editor->GoalType() == typeid(stored)) {
                        data.Editor = editor;
                        break;
                    }
                }
            }
            _goals.push_back(std::move(data));
        }
    }
    // Rebuilds every row, also when the count stays.
    _listView->SetItemCount(static_cast<int>(_goals.size()));
}

// Compares exact classes, so a goal of a derived class does not count as used. With no level open
// the answer is false.
bool GoalsWidget::IsUsed(const ILevelGoalEditor& editor) const {
    const auto* goals = LevelGoals();
    if (!goals) return false;
    for (const auto& goal : *goals) {
        if (!goal) continue;
        const GoalData& stored = *goal;
        if (typeid(stored) == editor.GoalType()) return true;
    }
    return false;
}

// The editor is looked up before the level is, so an unknown name throws even with no level open.
// After that, a class already in the level, a missing level or an editor that creates nothing each
// end the call with the list unchanged.
void GoalsWidget::AddNewGoal() {
    const std::string value = _newGoal->Value();
    std::shared_ptr<ILevelGoalEditor> found;
    if (_viewConfig) {
        for (const auto& editor : _viewConfig->LevelGoalEditors) {
            if (editor && Core::Events::SimpleTypeName(editor->GoalType()) == value) {
                found = editor;
                break;
            }
        }
    }
    if (!found) throw std::logic_error("No editor found for model type " + value);
    if (IsUsed(*found)) return;
    auto* goals = LevelGoals();
    if (!goals) return;
    auto goal = found->CreateInstance();
    if (!goal) return;
    goals->push_back(std::move(goal));
    UpdateGoals();
}

// The row passes a copy of its data, so rebinding that row in UpdateGoals does not alter the
// argument midway.
void GoalsWidget::RemoveGoal(const EditorGoalData& data) {
    if (auto* goals = LevelGoals()) {
        // Searches by the goal's pointer and not by Index, which may be out of date if the list
        // changed since the row was bound. A goal no longer in the list is simply not erased.
        if (auto it = std::find(goals->begin(), goals->end(), data.Goal); it != goals->end())
            goals->erase(it);
    }
    UpdateGoals();
}

std::shared_ptr<El::VisualElement> GoalsWidget::MakeGoalItem() {
    auto view = El::Make<EditorGoalView>();
    // Subscribed once per row element. The goal arrives with the click, so the handler stays right
    // when the row is bound to another goal.
    view->OnRemoveGoal.Add([weak = std::weak_ptr<GoalsWidget*>(_self)](const EditorGoalData& data) {
        if (auto self = weak.lock(); self && *self) (*self)->RemoveGoal(data);
    });
    return view;
}

void GoalsWidget::BindGoalItem(El::VisualElement& element, int index) {
    auto* view = dynamic_cast<EditorGoalView*>(&element);
    // Ignores a foreign element or an index outside the current snapshot.
    if (!view || index < 0 || index >= static_cast<int>(_goals.size())) return;
    view->BindData(_goals[static_cast<std::size_t>(index)]);
}

}  // namespace Game::Quillon::LevelEditor::UI
