/*
 * Shows the saga as rows and lets them be reordered and changed before saving. The edits live in
 * _sagaConfig, the window's own list; _sagaEntryItems is derived from it by UpdateContent and is
 * what the rows are bound to. Row events come back as data with the changed entry, which is put
 * into _sagaConfig by its level id. Loading and saving run as coroutines over the manager and
 * reach the window through a token, since it may be gone when they resume.
 */
#include "Game/Quillon/LevelEditor/UI/Saga/LevelsGroupEditorModalWindow.h"

#include <algorithm>

#include "Core/UISolution/VisualElementExtension.h"

namespace Game::Quillon::LevelEditor::UI {

namespace Ext = Core::UISolution::VisualElementExtension;
namespace El = Engine::UI::Elements;
using Entry = LevelsGroupRemoteData::Entry;
using Engine::Tasks::Task;

LevelsGroupEditorModalWindow::LevelsGroupEditorModalWindow(std::shared_ptr<El::VisualElement> root,
                                                           std::shared_ptr<LevelsGroupEditorManager> manager)
    : ModalWindow(std::move(root)),
      _levelsGroupEditorManager(std::move(manager)),
      _self(std::make_shared<LevelsGroupEditorModalWindow*>(this)) {
    SetTitle("Saga Editor");
    auto holder = Ext::AddEmpty(Body());
    holder->AddToClassList("vertical-layout");
    _status = Ext::AddLabel(*holder, "");
    _status->AddToClassList("error-label");
    Ext::SetVisible(*_status, false);
    _entryList = El::Make<El::ListView>();
    holder->Add(_entryList);
    _entryList->AddToClassList("flex-grow");
    _entryList->SetSelectionType(El::SelectionType::None);
    _entryList->SetFixedItemHeight(ROW_HEIGHT);
    _entryList->SetVirtualizationMethod(El::CollectionVirtualizationMethod::FixedHeight);
    _entryList->SetMakeItem([this] { return MakeEntryItem(); });
    _entryList->SetBindItem([this](El::VisualElement& element, int index) { BindEntryItem(element, index); });
    _entryList->GetScrollView().Style().maxHeight = El::Length::Px(MAX_LIST_HEIGHT);

    // The rows are placed by the list and do not widen the window themselves.
    Body().Style().minWidth = El::Length::Px(MIN_WIDTH);

    _saveButton = Ext::AddButton(Footer(), "Save", [this] { SaveClicked(); });
    _saveButton->AddToClassList("button-primary");
    _saveButton->SetEnabled(false);

    // The result is stored without forcing a showing; it appears at once only if the window is
    // already visible.
    if (_levelsGroupEditorManager) LoadSagaConfig(_self, _levelsGroupEditorManager, false).Forget();
}

// Clears the pointer as well as dropping it, so that code still holding a lock on the token finds
// null.
LevelsGroupEditorModalWindow::~LevelsGroupEditorModalWindow() {
    *_self = nullptr;
}

// Takes the token and the manager by value and touches the window only after locking the token
// again: the manager stays alive through the wait, the window need not.
Task<> LevelsGroupEditorModalWindow::LoadSagaConfig(Token window,
                                                    std::shared_ptr<LevelsGroupEditorManager> manager,
                                                    bool thenShow) {
    if (auto self = window.lock(); self && *self) ++(*self)->_loading;
    auto saga = co_await manager->LoadSagaConfig();
    auto self = window.lock();
    if (!self || !*self) co_return;
    auto& w = **self;
    --w._loading;
    // A failed load leaves none here, so the list empties and ShowError gives the manager's
    // message.
    w._sagaConfig = std::move(saga);
    w._keepEdits = false;
    // A list that arrives while the window is open is shown at once.
    if (thenShow || w.IsVisible()) w.OnShow();
}

// Acts on a refusal alone. SaveClicked has hidden the window by then, so _keepEdits makes the next
// showing bring the refused edits back instead of loading over them.
Task<> LevelsGroupEditorModalWindow::Save(Token window, std::shared_ptr<LevelsGroupEditorManager> manager,
                                          LevelsGroupRemoteData sagaConfig) {
    auto outcome = co_await manager->SaveChanges(std::move(sagaConfig));
    auto self = window.lock();
    if (!self || !*self || outcome != LevelsGroupEditorManager::SaveOutcome::Refused) co_return;
    auto& w = **self;
    w._keepEdits = true;
    if (w.IsVisible()) w.OnShow();
}

bool LevelsGroupEditorModalWindow::HasChanges() const {
    return _sagaConfig && _levelsGroupEditorManager && _levelsGroupEditorManager->HasChanges(*_sagaConfig);
}

// Edits left unsaved when the window was closed are discarded by loading anew, and OnShow then
// runs once the list has arrived. The exception is a refused save, whose edits are kept for one
// showing.
void LevelsGroupEditorModalWindow::BeforeShow() {
    if (_keepEdits) {
        _keepEdits = false;
        OnShow();
    } else if (HasChanges()) {
        LoadSagaConfig(_self, _levelsGroupEditorManager, true).Forget();
    } else {
        OnShow();
    }
}

void LevelsGroupEditorModalWindow::OnShow() {
    UpdateContent();
    // Has to follow UpdateContent, which enables the button for any list that can be saved; here
    // it is narrowed to a list that differs.
    _saveButton->SetEnabled(HasChanges());
}

void LevelsGroupEditorModalWindow::ShowError() {
    const std::string error =
        _levelsGroupEditorManager ? _levelsGroupEditorManager->LastError() : std::string();
    _status->SetText(error);
    Ext::SetVisible(*_status, !error.empty());
}

void LevelsGroupEditorModalWindow::UpdateContent() {
    _sagaEntryItems.clear();
    if (_sagaConfig) {
        const int n = static_cast<int>(_sagaConfig->Entries.size());
        // The first row cannot move up nor the last down; with n = 1 the single row can do
        // neither.
        for (int i = 0; i < n; ++i)
            _sagaEntryItems.push_back(
                {i, i > 0, i < n - 1, _sagaConfig->Entries[static_cast<std::size_t>(i)]});
    }
    ShowError();
    // Set after the items are filled, since BindEntryItem looks them up by index.
    _entryList->SetItemCount(static_cast<int>(_sagaEntryItems.size()));
    // Fixed-height rows measure nothing: the list is as tall as its rows, up to its limit.
    _entryList->GetScrollView().Style().height =
        El::Length::Px(std::min(MAX_LIST_HEIGHT, ROW_HEIGHT * static_cast<float>(_sagaEntryItems.size())));
    // Without a loaded list there is nothing to save.
    _saveButton->SetEnabled(_sagaConfig.has_value() && _levelsGroupEditorManager &&
                            _levelsGroupEditorManager->CanSave());
}

void LevelsGroupEditorModalWindow::SaveClicked() {
    _saveButton->SetEnabled(false);
    // A row moved up and down again leaves the button enabled with nothing changed; the window
    // then stays open. HasChanges also covers a missing list or manager, so both can be used
    // below.
    if (!HasChanges() || !_levelsGroupEditorManager->CanSave()) return;
    Save(_self, _levelsGroupEditorManager, *_sagaConfig).Forget();
    Hide();
}

// The target index holds after the erase without a shift. In A, B, C, moving C by -1 gives target
// 1: erasing leaves A, B and inserting at 1 gives A, C, B. Moving A by 1 also gives target 1 and
// ends in B, A, C. The entry must not refer into the list, as the erase shifts its elements.
void LevelsGroupEditorModalWindow::ChangeOrder(const Entry& entry, int dir) {
    if (!_sagaConfig) return;
    auto& entries = _sagaConfig->Entries;
    const auto it =
        std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.Level == entry.Level; });
    if (it == entries.end()) return;
    const auto index = it - entries.begin();
    const auto target = index + dir;
    if (target < 0 || target >= static_cast<decltype(target)>(entries.size())) return;
    entries.erase(it);
    entries.insert(entries.begin() + target, entry);
}

// The level id is the key, so an entry whose level is no longer listed changes nothing.
void LevelsGroupEditorModalWindow::ReplaceEntry(const Entry& entry) {
    if (!_sagaConfig) return;
    auto& entries = _sagaConfig->Entries;
    const auto it =
        std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.Level == entry.Level; });
    if (it == entries.end()) return;
    *it = entry;
    // Enabled without comparing the lists; SaveClicked does that.
    _saveButton->SetEnabled(_levelsGroupEditorManager && _levelsGroupEditorManager->CanSave());
}

void LevelsGroupEditorModalWindow::ChangeLoopState(const Entry& entry) {
    ReplaceEntry(entry);
}

void LevelsGroupEditorModalWindow::ChangeDifficulty(const Entry& entry) {
    ReplaceEntry(entry);
}

std::shared_ptr<El::VisualElement> LevelsGroupEditorModalWindow::MakeEntryItem() {
    auto view = El::Make<EditorSagaLevelView>();
    const Token token = _self;
    // Wraps an action so that it runs only while the window exists; a row that outlives the window
    // then does nothing. The actions capture nothing, which lets them convert to plain function
    // pointers.
    auto on = [token](void (*act)(LevelsGroupEditorModalWindow&, const EditorSagaLevelData&)) {
        return [token, act](const EditorSagaLevelData& data) {
            if (auto self = token.lock(); self && *self) act(**self, data);
        };
    };
    view->OnMoveUp.Add(on([](LevelsGroupEditorModalWindow& w, const EditorSagaLevelData& d) {
        w.ChangeOrder(d.Entry, -1);
        // Every row's number and move buttons may change with the order, so the items are built
        // anew.
        w.UpdateContent();
    }));
    view->OnMoveDown.Add(on([](LevelsGroupEditorModalWindow& w, const EditorSagaLevelData& d) {
        w.ChangeOrder(d.Entry, 1);
        w.UpdateContent();
    }));
    view->OnLoopStateChanged.Add(on(
        [](LevelsGroupEditorModalWindow& w, const EditorSagaLevelData& d) { w.ChangeLoopState(d.Entry); }));
    view->OnDifficultyChanged.Add(on(
        [](LevelsGroupEditorModalWindow& w, const EditorSagaLevelData& d) { w.ChangeDifficulty(d.Entry); }));
    return view;
}

void LevelsGroupEditorModalWindow::BindEntryItem(El::VisualElement& element, int index) {
    auto* view = dynamic_cast<EditorSagaLevelView*>(&element);
    // An index beyond the current items, or an element of another type, is left unbound.
    if (!view || index < 0 || index >= static_cast<int>(_sagaEntryItems.size())) return;
    view->BindData(_sagaEntryItems[static_cast<std::size_t>(index)]);
}

}  // namespace Game::Quillon::LevelEditor::UI
