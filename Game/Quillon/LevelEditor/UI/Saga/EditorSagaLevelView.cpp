/*
 * Builds one saga row and turns its controls into events. BindData copies the given data into the
 * row and sets the controls from it. The loop button and the dropdown change that copy before
 * raising their event, while the move buttons raise theirs with the data as it stands. The list
 * behind the row is left to the listeners.
 */
#include "Game/Quillon/LevelEditor/UI/Saga/EditorSagaLevelView.h"

#include <string>
#include <vector>

#include "Core/UISolution/VisualElementExtension.h"
#include "Core/UISolution/VisualStyleExtension.h"

namespace Game::Quillon::LevelEditor::UI {

namespace Ext = Core::UISolution::VisualElementExtension;
namespace Look = Core::UISolution::VisualStyleExtension;
namespace El = Engine::UI::Elements;
using Game::Interface::Levels::Difficulty;

namespace {

constexpr const char* LoopDisabled = "loop-disabled-icon";
constexpr float ButtonSize = 60.f;

// The dropdown index is cast straight to Difficulty and back, so the order here must follow the
// enum's values from 0 up.
const std::vector<std::string>& DifficultyNames() {
    static const std::vector<std::string> names{"Normal", "Hard", "SuperHard", "Bonus"};
    return names;
}

void Size(El::VisualElement& button) {
    button.Style().width = El::Length::Px(ButtonSize);
    button.Style().minHeight = El::Length::Px(ButtonSize);
}

}  // namespace

EditorSagaLevelView::EditorSagaLevelView() {
    Ext::AddToClassList(*this, {"horizontal-layout", "align-center", "level-entry"});
    Style().height = El::Length::Px(HEIGHT);
    _orderLabel = Ext::AddLabel(*this, "");
    _orderLabel->Style().width = El::Length::Px(200.f);
    _levelName = Ext::AddLabel(*this, "");
    Ext::AddToClassList(*_levelName, {"vertical-layout", "flex-grow"});

    _loopButtonElement = Look::AddDefButton(*this, [this] {
        // The flag flips first, so that the icon and the event both carry the new state.
        _data.Entry.IsLoop = !_data.Entry.IsLoop;
        _loopButton->EnableInClassList(LoopDisabled, !_data.Entry.IsLoop);
        Raise(OnLoopStateChanged);
    });
    Size(*_loopButtonElement);
    _loopButton = Ext::AddEmpty(*_loopButtonElement);
    Ext::AddToClassList(*_loopButton, {"button-icon", "loop-icon", LoopDisabled});

    _difficultyDropdown = Ext::Add(*this, DifficultyNames(), [this](int index, const std::string&) {
        // A negative index names no difficulty and must not reach the cast.
        if (index < 0) return;
        _data.Entry.Difficulty = static_cast<Difficulty>(index);
        Raise(OnDifficultyChanged);
    });

    _difficultyDropdown->Style().width = El::Length::Px(240.f);

    _moveUpBtn = Look::AddDefButton(*this, [this] { Raise(OnMoveUp); });
    _moveUpBtn->AddToClassList("arrow-up-icon");
    Size(*_moveUpBtn);
    _moveDownBtn = Look::AddDefButton(*this, [this] { Raise(OnMoveDown); });
    _moveDownBtn->AddToClassList("arrow-down-icon");
    Size(*_moveDownBtn);
}

void EditorSagaLevelView::Raise(const Engine::Runtime::Signal<const EditorSagaLevelData&>& event) {
    auto keep = shared_from_this();
    // Listeners get a snapshot, since one of them may bind this row anew and overwrite _data while
    // the event is still running.
    const EditorSagaLevelData data = _data;
    event.Invoke(data);
}

void EditorSagaLevelView::BindData(const EditorSagaLevelData& data) {
    _data = data;
    _moveUpBtn->SetEnabled(data.CanMoveUp);
    _moveDownBtn->SetEnabled(data.CanMoveDown);
    // Index counts from 0 and the label from 1, so Index 0 shows as #1.
    _orderLabel->SetText("#" + std::to_string(data.Index + 1));
    _levelName->SetText(data.Entry.Level);
    _loopButton->EnableInClassList(LoopDisabled, !data.Entry.IsLoop);
    const int difficulty = static_cast<int>(data.Entry.Difficulty);
    const auto& names = DifficultyNames();
    // A difficulty outside the names, such as 4 with the four above, shows as empty text instead
    // of reading past the list. Setting it raises no OnDifficultyChanged.
    _difficultyDropdown->SetValueWithoutNotify(difficulty >= 0 && difficulty < static_cast<int>(names.size())
                                                   ? names[static_cast<std::size_t>(difficulty)]
                                                   : std::string());
}

}  // namespace Game::Quillon::LevelEditor::UI
