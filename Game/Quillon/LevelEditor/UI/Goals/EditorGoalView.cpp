#include "Game/Quillon/LevelEditor/UI/Goals/EditorGoalView.h"

#include "Core/UISolution/VisualElementExtension.h"

namespace Game::Quillon::LevelEditor::UI::Goals {

namespace Ext = Core::UISolution::VisualElementExtension;
namespace El = Engine::UI::Elements;

EditorGoalView::EditorGoalView() {
    Ext::AddToClassList(*this, {"horizontal-layout", "align-center"});
    _content = Ext::AddEmpty(*this);
    _content->AddToClassList("horizontal-layout");
    // The editor's controls take the row beside the remove button.
    _content->Style().flexGrow = 1.f;
    // The row may be rebuilt by its own click: the handler holds it until it returns.
    _remove = Ext::AddButton(*this, [this] {
        auto keep = shared_from_this();
        RemoveGoalClicked();
    });
    Ext::AddToClassList(*_remove, {"button-danger", "remove-icon"});
    _remove->Style().width = El::Length::Px(BTN_WIDTH);
}

void EditorGoalView::BindData(const EditorGoalData& data) {
    _data = data;
    _content->Clear();
    if (_data.Editor && _data.Goal) _data.Editor->CreateView(_data.Goal, *_content);
}

void EditorGoalView::RemoveGoalClicked() {
    const EditorGoalData data = _data;
    OnRemoveGoal.Invoke(data);
}

}  // namespace Game::Quillon::LevelEditor::UI::Goals
