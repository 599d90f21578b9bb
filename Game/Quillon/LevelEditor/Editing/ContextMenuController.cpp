/*
 * Drives the board's context menu and the mechanic property windows opened from it. Inject takes
 * the collaborators and listens to the level signals; ShowContextMenu then builds its entries anew
 * on each call, and a chosen mechanic leads to ShowMechanicWindow. Open windows are kept in
 * _windows beside weak handles to their mechanic and level. Loading a level closes them all, while
 * a level change closes those whose mechanic is no longer placed.
 */
#include "Game/Quillon/LevelEditor/Editing/ContextMenuController.h"

#include <algorithm>

#include "Core/Events/TypeNames.h"
#include "Engine/Container/Container.h"
#include "Engine/Container/Injector.h"
#include "Game/Quillon/LevelEditor/Configs/LevelEditorViewConfig.h"
#include "Game/Quillon/LevelEditor/Editing/PaintManager.h"
#include "Game/Quillon/LevelEditor/LevelModelEditor.h"
#include "Game/Quillon/LevelEditor/Mechanics/MechanicEditorWindow.h"

namespace Game::Quillon::LevelEditor {

using Engine::Scene::Vec2;

ContextMenuController::ContextMenuController(std::shared_ptr<Engine::UI::Elements::VisualElement> root)
    : _root(std::move(root)), _menu(std::make_shared<Core::UISolution::ContextMenuWindow>(_root)) {}

ContextMenuController::~ContextMenuController() {
    _connections.clear();
}

void ContextMenuController::Inject(Engine::Container::Injector& injector) {
    // Held weakly, so the controller does not keep the container alive; once it is gone, new
    // windows are shown without injection.
    _container = injector.Source().weak_from_this();
    _modelEditor = injector.Get<LevelModelEditor>();
    _paint = injector.Get<PaintManager>();
    _viewConfig = injector.Get<LevelEditorViewConfig>();
    // With no factory bound the panel stays null and ShowGoalsPanel returns at once.
    if (auto factory = injector.TryGet<IGoalsPanelFactory>())
        _goalsPanel = factory->Create(_root, injector.Source());
    // The controller must already be owned by a shared_ptr here, or this handle is empty and both
    // handlers do nothing.
    std::weak_ptr<ContextMenuController> weak = weak_from_this();
    // Starting from an empty list means a repeated Inject holds one pair of level handlers, not
    // two.
    _connections.clear();
    _connections.push_back(_modelEditor->OnLevelLoaded.Connect([weak] {
        if (auto self = weak.lock()) self->CloseMechanicWindows();
    }));
    _connections.push_back(_modelEditor->OnLevelChanged.Connect([weak] {
        if (auto self = weak.lock()) self->CloseWindowsLeftBehind();
    }));
}

void ContextMenuController::ShowContextMenu(Vec2 uiPosition) {
    Core::UISolution::ContextMenuSettings settings;
    settings.SetPosition(uiPosition);
    std::weak_ptr<ContextMenuController> weak = weak_from_this();
    settings.AddMenuItem("Goals", [weak] {
        if (auto self = weak.lock()) self->ShowGoalsPanel();
    });
    Engine::Scene::Vec2Int position;
    const auto& level = _modelEditor->GetLevelModel();
    // With no level, or no cell under the pointer, the menu still opens with "Goals" alone.
    if (level && _paint->TryGetPosition(position)) {
        for (const auto& mechanic : level->GetMechanics(position)) {
            // A weak handle lets a mechanic be removed while the menu is open; its entry then does
            // nothing.
            std::weak_ptr<IEditorMechanicModel> chosen = mechanic;
            settings.AddMenuItem(Core::Events::SimpleTypeName(mechanic->MechanicType()),
                                 [weak, chosen, uiPosition] {
                                     auto self = weak.lock();
                                     auto mechanic = chosen.lock();
                                     if (self && mechanic) self->ShowMechanicWindow(mechanic, uiPosition);
                                 });
        }
    }
    _menu->Show(settings);
}

void ContextMenuController::ShowMechanicWindow(const std::shared_ptr<IEditorMechanicModel>& mechanic,
                                               Vec2 uiPosition) {
    if (!mechanic) return;
    // A mechanic type without an editor throws here, whereas an editor that offers no context menu
    // just ends the call.
    const auto& editor = _viewConfig->GetMechanicEditor(*mechanic);
    const auto* provider = dynamic_cast<const IMechanicContextMenuProvider*>(editor.get());
    if (!provider) return;
    std::shared_ptr<Core::Json::JsonPolymorphicBase> record = mechanic->Data();
    // The external record is only a fallback for a mechanic without data of its own, and it may be
    // null too, so the provider can receive a null record.
    if (!record) record = mechanic->ExternalData();
    auto model = provider->GetContextMenuModel(record);
    auto window = provider->GetContextMenuWindow(_root);
    if (!window) return;
    if (auto container = _container.lock()) container->Inject(window);
    // The entry is listed and the close handler connected before Show, so a window that closes
    // during Show is still taken off the list.
    _windows.push_back({window, mechanic, _modelEditor->GetLevelModel()});
    std::weak_ptr<ContextMenuController> weak = weak_from_this();
    // The handler is stored with the window's own signal; a shared handle in it would make the
    // window keep itself alive.
    std::weak_ptr<MechanicEditorWindow> closed = window;
    _connections.push_back(window->OnCloseHandler().Connect([weak, closed] {
        auto self = weak.lock();
        if (!self) return;
        const auto window = closed.lock();
        std::erase_if(self->_windows, [&](const OpenWindow& open) { return open.window == window; });
    }));
    window->Show(model);
    window->Manipulator().SetToPosition({uiPosition.x, uiPosition.y, 0.f});
}

void ContextMenuController::ShowGoalsPanel() {
    if (!_goalsPanel) return;
    _goalsPanel->Show();
    _goalsPanel->SetToPosition({_menu->LastPosition.x, _menu->LastPosition.y, 0.f});
}

std::vector<std::shared_ptr<MechanicEditorWindow>> ContextMenuController::OpenWindows() const {
    std::vector<std::shared_ptr<MechanicEditorWindow>> open;
    for (const auto& each : _windows) open.push_back(each.window);
    return open;
}

void ContextMenuController::CloseMechanicWindows() {
    // Hiding may run the windows' own hooks; the list is left before any of them runs.
    auto windows = std::move(_windows);
    _windows.clear();
    for (const auto& each : windows) each.window->Hide();
}

void ContextMenuController::CloseWindowsLeftBehind() {
    const auto& level = _modelEditor->GetLevelModel();
    std::vector<std::shared_ptr<MechanicEditorWindow>> leaving;
    std::erase_if(_windows, [&](const OpenWindow& open) {
        auto mechanic = open.mechanic.lock();
        // A window stays only while its mechanic is alive, the level it was opened on is still the
        // current one, and that same mechanic object has a placement. A new mechanic with equal
        // data does not keep it open.
        const bool placed = mechanic && level && open.level.lock() == level &&
                            std::any_of(level->Placements().begin(), level->Placements().end(),
                                        [&](const auto& p) { return p.MechanicModel == mechanic; });
        if (!placed) leaving.push_back(open.window);
        return !placed;
    });
    // Hiding waits until the erase is done, because a close handler erases from _windows too and
    // must not do so in the middle of erase_if.
    for (const auto& window : leaving) window->Hide();
}

}  // namespace Game::Quillon::LevelEditor
