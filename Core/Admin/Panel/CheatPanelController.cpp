/*
 * Turns the hotkey and the cheat events into openings of the panel, each with a new model filled
 * from providers, admin controllers and the console. The window manager shows and hides that
 * model. Whether the panel is open is read from the model's hide state, so a panel that closed
 * itself counts as closed without telling the controller. The info text is kept here and carries
 * over to later openings.
 */
#include "Core/Admin/Panel/CheatPanelController.h"

#include <algorithm>
#include <exception>

#include "Core/Admin/CheatEvent.h"
#include "Core/Admin/ICheatProvider.h"
#include "Core/Admin/Panel/CheatPanelModel.h"
#include "Core/Bootstrapper/DebugConsoleHolder.h"
#include "Core/Events/ContainerContext.h"
#include "Core/Interface/Admin/IAdminController.h"
#include "Core/UI/Windows/WindowManager.h"
#include "Engine/Container/Container.h"
#include "Engine/Container/Injector.h"
#include "Engine/Input/Input.h"
#include "Engine/Log/Log.h"
#include "Engine/Scene/GameObject.h"

namespace Core::Admin::Panel {

void CheatPanelController::Inject(Engine::Container::Injector& injector) {
    // Held weakly, since the container keeps this controller as its single instance.
    _container = injector.Source().weak_from_this();
    _windows = injector.Get<Core::UI::WindowManager>();
}

void CheatPanelController::DeclareHandlers(Core::Events::HandlerTable<CheatPanelController>& t) {
    t.On(CheatEvent::SHOW, &CheatPanelController::OnShow);
    t.On(CheatEvent::HIDE, &CheatPanelController::Close);
    // "Info" is the name under which CheatEvent describes its text, which arrives as the handler's
    // argument.
    t.On(CheatEvent::SHOW_INFO, &CheatPanelController::OnShowInfo, 0, "Info");
    t.On(CheatEvent::HIDE_INFO, &CheatPanelController::OnHideInfo);
}

void CheatPanelController::Tick() {
    if (Engine::Input::Input::Instance().GetKeyDown(Engine::Input::Key::F12)) Toggle();
}

void CheatPanelController::Dispose() {
    Close();
}

bool CheatPanelController::IsOpen() const {
    // A panel that closed itself (its close cross, veil, back key or a cheat) has begun to hide.
    return _model && !_model->HideInitiation().IsCompleted();
}

void CheatPanelController::Open() {
    if (IsOpen()) return;
    auto windows = _windows;
    if (!windows) return;
    // Stored before it is shown, so a request to open that arrives during the call finds the panel
    // open.
    _model = std::make_shared<CheatPanelModel>(Gather(), ConsoleLines(), _info, GatherModules());
    windows->ShowInstant(_model);
}

void CheatPanelController::Close() {
    // Taken out of the member first, so a nested Close finds nothing to hide. A model that has
    // already begun to hide is just released.
    auto model = std::move(_model);
    _model.reset();
    if (model && _windows && !model->HideInitiation().IsCompleted()) _windows->Hide(model);
}

void CheatPanelController::Toggle() {
    if (IsOpen())
        Close();
    else
        Open();
}

std::vector<CheatList> CheatPanelController::Gather() const {
    std::vector<CheatList> lists;
    auto container = _container.lock();
    if (!container) return lists;
    auto providers = container->ResolveAll<ICheatProvider>();
    // The running state's lists live in its scene container, below the panel's own; those
    // of its parents that the panel's container sees already come once.
    if (auto scene = Core::Events::ContainerContext::Instance().Container(); scene && scene != container) {
        // Compared by pointer: A and B from the panel's container with B and C from the scene give
        // A, B, C.
        for (auto& provider : scene->ResolveAll<ICheatProvider>())
            if (std::find(providers.begin(), providers.end(), provider) == providers.end())
                providers.push_back(std::move(provider));
    }
    // Stable, so on equal priority the panel container's providers stay ahead of those the scene
    // added: priorities 0, 10, 10 become 10, 10, 0 with both tens in their old order.
    std::stable_sort(providers.begin(), providers.end(),
                     [](const auto& a, const auto& b) { return a->Priority() > b->Priority(); });
    for (const auto& provider : providers) {
        try {
            // Lists are appended only once Cheats has returned and they are sorted, so a provider
            // that throws there adds none.
            auto own = provider->Cheats();
            std::stable_sort(own.begin(), own.end());
            for (auto& list : own) lists.push_back(std::move(list));
        } catch (const std::exception& error) {
            Engine::Log::Exception("[CheatPanel] Cheats", error);
        }
    }
    return lists;
}

CheatPanelModel::Modules CheatPanelController::GatherModules() const {
    CheatPanelModel::Modules modules;
    auto container = _container.lock();
    if (!container) return modules;
    for (const auto& controller : container->ResolveAll<Core::Interface::Admin::IAdminController>()) {
        try {
            // A controller may answer null to add no module; the sort below dereferences every
            // entry, so nulls must not get in.
            if (auto injection = controller->GetInjection()) modules.push_back(std::move(injection));
        } catch (const std::exception& error) {
            Engine::Log::Exception("[CheatPanel] GetInjection", error);
        }
    }
    // Lowest order first, the opposite direction to the providers' priority.
    std::stable_sort(modules.begin(), modules.end(),
                     [](const auto& a, const auto& b) { return a->Order() < b->Order(); });
    return modules;
}

void CheatPanelController::OnShowInfo(const std::string& info) {
    // Kept even while the panel is closed, for the next opening. An open panel gets it through the
    // model, whose new revision triggers the redraw.
    _info = info;
    if (IsOpen()) _model->SetInfo(info);
}

// Read once per opening: the model cannot replace its console lines, so later output appears only
// after reopening. Without a live console the result is empty.
std::vector<Engine::Sdk::ConsoleLine> CheatPanelController::ConsoleLines() {
    auto object = Engine::Scene::GameObject::Find(ConsoleObject);
    auto holder = object ? object->GetComponent<Core::Bootstrapper::DebugConsoleHolder>() : nullptr;
    if (!Engine::Scene::IsAlive(holder)) return {};
    holder->Console().Collect();
    return holder->Console().Lines();
}

}  // namespace Core::Admin::Panel
