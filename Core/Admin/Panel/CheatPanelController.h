#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Admin/CheatList.h"
#include "Core/Admin/Panel/CheatPanelModel.h"
#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Engine/Container/IDisposable.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Container/ITickable.h"
#include "Engine/Sdk/DebugConsole.h"

namespace Engine::Container {
class Container;
}
namespace Core::UI {
class WindowManager;
}

namespace Core::Admin::Panel {

// Opens the cheat panel over whatever state runs: F12 toggles it, "CheatEvent.SHOW" and
// "CheatEvent.HIDE" open and close it, "CheatEvent.SHOW_INFO" and "CheatEvent.HIDE_INFO" set
// and clear the line it shows on top. Each opening asks every cheat provider anew, those
// bound in the panel's container and its parents and those of the current scene container
// (the running state's, the level's lists among them), highest Priority first (equal ones
// in binding order), each provider's lists in their own order; a provider that fails is
// logged and left out. Above the lists stand the modules of the bound admin controllers.
// Bound in admin builds only.
class CheatPanelController final : public Engine::Container::IInjectable,
                                   public Engine::Container::ITickable,
                                   public Engine::Container::IDisposable,
                                   public Core::Events::HandlesEvents<CheatPanelController> {
public:
    // The object on which the bootstrapper keeps the debug console.
    static constexpr const char* ConsoleObject = "DebugConsole";

    void Inject(Engine::Container::Injector& injector) override;
    static void DeclareHandlers(Core::Events::HandlerTable<CheatPanelController>& t);
    void Tick() override;
    void Dispose() override;

    bool IsOpen() const;
    void Open();
    void Close();
    void Toggle();
    const std::shared_ptr<CheatPanelModel>& Current() const { return _model; }

    // Every provider's lists in the order the panel shows them.
    std::vector<CheatList> Gather() const;
    // The module of every admin controller the panel's container sees, by ascending order.
    CheatPanelModel::Modules GatherModules() const;

private:
    void OnShow() {
        if (!IsOpen()) Open();
    }
    void OnShowInfo(const std::string& info);
    void OnHideInfo() { OnShowInfo({}); }
    static std::vector<Engine::Sdk::ConsoleLine> ConsoleLines();

    std::weak_ptr<Engine::Container::Container> _container;
    std::shared_ptr<Core::UI::WindowManager> _windows;
    std::shared_ptr<CheatPanelModel> _model;
    std::string _info;
};

}  // namespace Core::Admin::Panel
