/*
 * Runs an editing session: it prepares the camera, views and a first board, moves levels in and
 * out of the model editor, starts play tests and builds the panels. Initialize has to finish
 * before level text is asked for, since it creates the first model. Populate and OpenLevel bring
 * levels in, while LevelText, GetLevelData and PlayLevel take them out through one shared text
 * form. CreatePanels routes the viewport's pointer events to the paint manager and the context
 * menu, and Dispose drops what it set up.
 */
#include "Game/Quillon/LevelEditor/Editing/LevelEditorManager.h"

#include <stdexcept>

#include "Engine/Container/Container.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Engine/UI/Elements/Events.h"
#include "Engine/UI/Elements/Panel.h"
#include "Game/CoreKernel/EditorState/State/LevelEditorState.h"
#include "Game/Interface/GameFlow/CoreStateParams.h"
#include "Game/Interface/GameFlow/EditorGameParams.h"
#include "Game/Interface/GameFlow/IGameStateGateway.h"
#include "Game/Interface/LevelEditor/ILevelSource.h"
#include "Game/Interface/LevelEditor/IUndoManager.h"
#include "Game/Quillon/Data/InvalidLevelException.h"
#include "Game/Quillon/Data/LevelFile.h"
#include "Game/Quillon/LevelEditor/Editing/ContextMenuController.h"
#include "Game/Quillon/LevelEditor/Editing/EditorCameraController.h"
#include "Game/Quillon/LevelEditor/Editing/PaintManager.h"
#include "Game/Quillon/LevelEditor/LevelModelEditor.h"
#include "Game/Quillon/LevelEditor/UI/BottomNavbar.h"
#include "Game/Quillon/LevelEditor/UI/LevelSettingsModalWindow.h"
#include "Game/Quillon/LevelEditor/UI/Saga/LevelsGroupEditorModalWindow.h"
#include "Game/Quillon/LevelEditor/UI/TopNavbar.h"
#include "Game/Quillon/LevelEditor/Views/EditorViewManager.h"

namespace Game::Quillon::LevelEditor {

using Engine::Tasks::Task;
namespace El = Engine::UI::Elements;

void LevelEditorManager::Inject(Engine::Container::Injector& injector) {
    _container = injector.Source().weak_from_this();
    _undo = injector.TryGet<Game::LevelEditor::IUndoManager>();
    _levelSource = injector.TryGet<Game::LevelEditor::ILevelSource>();
    _gateway = injector.TryGet<Game::Interface::GameFlow::IGameStateGateway>();
    // The services taken with Get are used later without a null check; those taken with TryGet are
    // tested at each use.
    _viewManager = injector.Get<EditorViewManager>();
    _modelEditor = injector.Get<LevelModelEditor>();
    _cameraController = injector.TryGet<EditorCameraController>();
    _paint = injector.Get<PaintManager>();
    _stateContext = injector.TryGet<Game::CoreKernel::EditorState::LevelEditorStateContext>();
}

Task<void> LevelEditorManager::Initialize() {
    // The coroutine keeps its own handle, so the manager outlives the awaits even if its owner
    // lets go of it meanwhile.
    auto self = shared_from_this();
    if (self->_cameraController) co_await self->_cameraController->Initialize();
    co_await self->_viewManager->Initialize();
    // The board always shows a level, so saving and play tests have one.
    co_await self->_modelEditor->CreateFrom(std::make_shared<LevelData>());
}

void LevelEditorManager::Undo() {
    if (_undo) _undo->Undo();
}

void LevelEditorManager::Redo() {
    if (_undo) _undo->Redo();
}

std::shared_ptr<LevelData> LevelEditorManager::ReadLevel(const Game::LevelEditor::ILevel* level) {
    const std::string text = level ? Game::LevelEditor::ContentText(level->Data()) : std::string();
    // No level and empty content both count as a new, blank level; only content that is present
    // but holds no level is an error.
    if (text.empty()) return std::make_shared<LevelData>();
    auto document = LevelFile::Read(text);
    if (!document.Data()) throw std::invalid_argument("[LevelEditorManager] The content holds no level");
    return document.Data();
}

Task<void> LevelEditorManager::Populate(std::shared_ptr<const Game::LevelEditor::ILevel> level) {
    auto self = shared_from_this();
    // Reading comes before opening, so content that cannot be read leaves the current board as it
    // was.
    auto data = ReadLevel(level.get());
    co_await self->OpenLevel(std::move(data));
}

Task<void> LevelEditorManager::OpenLevel(std::shared_ptr<LevelData> level) {
    // This is no coroutine, so a throw would leave the call itself; a failed task lets the caller
    // meet the error where it awaits.
    if (!level)
        return Engine::Tasks::FromException<void>(
            std::make_exception_ptr(std::invalid_argument("[LevelEditorManager] No level to open")));
    return _modelEditor->CreateFrom(std::move(level));
}

std::string LevelEditorManager::LevelText() const {
    // Needs a level model and does not ask CanSave; GetLevelData makes that check before calling.
    return TextOf(_modelEditor->GetLevelModel()->GetData());
}

std::string LevelEditorManager::TextOf(std::shared_ptr<LevelData> data) {
    LevelDocument document;
    // The text is stamped with the current LevelVersion, whatever version the level was read from.
    LevelDocument::SetData(document, std::move(data), LevelVersion);
    return LevelFile::Write(document);
}

Game::LevelEditor::LevelContent LevelEditorManager::GetLevelData() {
    // A board that loaded only in part would lose its missing pieces if written back, so the
    // caller gets empty content and must not store it as a level.
    if (!_modelEditor->CanSave()) {
        Engine::Log::Error("[LevelEditorManager] The board did not load whole and gives no level");
        return {};
    }
    // ordered_json keeps the keys in the order they were written; the plain json type would sort
    // them by name.
    return nlohmann::ordered_json::parse(LevelText());
}

void LevelEditorManager::PlayLevel() {
    if (!_modelEditor->CanSave()) {
        Engine::Log::Error("[LevelEditorManager] The board did not load whole and cannot be played");
        return;
    }
    auto params = std::make_shared<Game::Interface::GameFlow::EditorGameParams>();
    // With no source or no last level, both IDs keep their defaults and the play test runs as an
    // unsaved board.
    if (auto last = _levelSource ? _levelSource->Last() : nullptr) {
        params->GroupID = last->GroupID();
        params->LevelID = last->ID();
    }
    auto data = _modelEditor->GetLevelModel()->GetData();
    // The level-play state refuses a board it cannot play (no player piece, say) only after
    // the editor has been left; the tester hears it here, with the board still open.
    try {
        // The name only labels the error message. InvalidLevelException alone is handled here; any
        // other exception goes on to the caller.
        data->Validate(params->LevelID.empty() ? "(unsaved)" : params->LevelID);
    } catch (const InvalidLevelException& error) {
        Engine::Log::Error(std::string("[LevelEditorManager] The board cannot be played: ") + error.what());
        const auto context = _stateContext.lock();
        // The dialog hook is optional, which is why the error is logged first in either case.
        if (context && context->ShowInfo) context->ShowInfo("Play Test", error.what());
        return;
    }
    // Parsing and dumping again drops the whitespace between tokens but keeps the key order, so
    // the parameters carry compact text.
    params->LevelContent = nlohmann::ordered_json::parse(TextOf(std::move(data))).dump();
    if (_gateway) _gateway->EnterCore(std::make_shared<Game::Interface::GameFlow::CoreStateParams>(params));
}

void LevelEditorManager::CreatePanels(const std::shared_ptr<El::VisualElement>& root) {
    auto container = _container.lock();
    // Does nothing without a root or once the container is gone; the Show methods then find null
    // windows and do nothing either.
    if (!root || !container) return;
    _topNavbar = container->Instantiate<UI::TopNavbar>(root);
    _viewport = std::make_shared<El::VisualElement>();
    _viewport->SetPickingMode(El::PickingMode::Position);
    _viewport->SetName("viewport");
    _viewport->AddToClassList("flex-grow");
    root->Add(_viewport);
    _contextMenu = container->Instantiate<ContextMenuController>(root);
    // The viewport stores these callbacks and the manager owns the viewport, so a shared handle in
    // them would form a cycle that keeps both alive.
    std::weak_ptr<LevelEditorManager> weak = weak_from_this();
    _viewport->RegisterCallback<El::PointerDownEvent>([weak](El::PointerDownEvent& e) {
        auto self = weak.lock();
        if (!self) return;
        // Button 1 returns before the capture and the press, so opening the menu does not start a
        // stroke.
        if (e.button == 1) {
            if (self->_contextMenu) self->_contextMenu->ShowContextMenu(e.position);
            return;
        }
        // Held until the release, so a release off the board still ends the stroke.
        if (self->_viewport) self->_viewport->CapturePointer(e.pointerId);
        self->_paint->OnMouseDown();
    });
    _viewport->RegisterCallback<El::PointerMoveEvent>([weak](El::PointerMoveEvent&) {
        if (auto self = weak.lock()) self->_paint->OnMouseMove();
    });
    _viewport->RegisterCallback<El::PointerUpEvent>([weak](El::PointerUpEvent& e) {
        auto self = weak.lock();
        if (!self || e.button != 0) return;
        // The stroke ends before the capture is released, since the release can raise the
        // capture-out event handled below, which would otherwise end the stroke itself.
        self->_paint->OnMouseUp();
        if (self->_viewport && self->_viewport->HasPointerCapture(e.pointerId))
            self->_viewport->ReleasePointer(e.pointerId);
    });
    // A lost capture ends a stroke as a release would; one already ended stays ended.
    _viewport->RegisterCallback<El::PointerCaptureOutEvent>([weak](El::PointerCaptureOutEvent&) {
        if (auto self = weak.lock(); self && self->_paint->Pressed()) self->_paint->OnMouseUp();
    });
    _root = root;
    _bottomNavbar = container->Instantiate<UI::BottomNavbar>(root);
    _levelSettings = std::make_shared<UI::LevelSettingsModalWindow>(root, _modelEditor);
    // The saga manager is optional; without it there is no saga window and ShowSagaEditor does
    // nothing.
    _sagaManager = container->TryResolve<LevelsGroupEditorManager>();
    if (_sagaManager) {
        _sagaEditor = std::make_shared<UI::LevelsGroupEditorModalWindow>(root, _sagaManager);
        // The saga manager is shared and may outlive this object, so the handler is weak and the
        // connection is kept for Dispose to cut.
        _sagaSaveFailed = _sagaManager->OnSaveFailed.Connect([weak](const std::string& error) {
            if (auto self = weak.lock()) self->ReportSagaSaveFailed(error);
        });
    }
}

void LevelEditorManager::ReportSagaSaveFailed(const std::string& error) {
    const auto context = _stateContext.lock();
    if (context && context->ShowInfo) context->ShowInfo("Saga Editor", error);
}

void LevelEditorManager::ShowLevelSettings() {
    if (_levelSettings) _levelSettings->Show();
}

void LevelEditorManager::ShowSagaEditor() {
    if (_sagaEditor) _sagaEditor->Show();
}

bool LevelEditorManager::IsAnyWindowOpen() const {
    // Windows not yet created count as closed, so input may ask this before CreatePanels and after
    // Dispose.
    return (_levelSettings && _levelSettings->IsVisible()) || (_sagaEditor && _sagaEditor->IsVisible()) ||
           (_contextMenu && _contextMenu->IsAnyWindowOpen());
}

bool LevelEditorManager::IsTextFieldFocused() const {
    // The root is set only between CreatePanels and Dispose; outside that span, or with the root
    // on no panel, no field counts as focused.
    const auto* panel = _root ? _root->GetPanel() : nullptr;
    return panel && panel->FocusedTextField();
}

void LevelEditorManager::Dispose() {
    // Cut first, so a save that fails while the panels are going away is no longer reported here.
    // The injected services are kept; only what CreatePanels set is released.
    _sagaSaveFailed.Disconnect();
    _contextMenu.reset();
    _topNavbar.reset();
    _bottomNavbar.reset();
    _levelSettings.reset();
    _sagaEditor.reset();
    _sagaManager.reset();
    _viewport.reset();
    _root.reset();
}

}  // namespace Game::Quillon::LevelEditor
