#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/Admin/CheatList.h"
#include "Core/Interface/UI/IUIModuleInjection.h"
#include "Core/Interface/UI/UILayer.h"
#include "Core/UI/Windows/WindowModel.h"
#include "Engine/Sdk/DebugConsole.h"

namespace Core::Admin::Panel {

// One opening of the cheat panel: the lists gathered from the providers (already in the
// order shown), the debug console's last lines and the info text of the cheats. It holds the
// lists' controls, so a control stays valid while the panel shows it, whatever happens to
// its provider.
class CheatPanelModel final : public Core::UI::WindowModel {
public:
    static constexpr const char* Address = "Admin/CheatPanel";

    using Modules = std::vector<std::shared_ptr<Core::Interface::UI::IUIModuleInjection>>;

    CheatPanelModel(std::vector<CheatList> lists, std::vector<Engine::Sdk::ConsoleLine> console,
                    std::string info = {}, Modules modules = {})
        : WindowModel(Address),
          _lists(std::move(lists)),
          _console(std::move(console)),
          _info(std::move(info)),
          _modules(std::move(modules)) {
        SetLayer(Core::Interface::UI::UILayer::Overlay);
    }

    const std::vector<CheatList>& Lists() const { return _lists; }
    const std::vector<Engine::Sdk::ConsoleLine>& Console() const { return _console; }
    const std::string& Info() const { return _info; }
    // The admin controllers' modules, shown above the lists by their order.
    const Modules& AdminModules() const { return _modules; }
    // The view redraws when the revision moves on.
    void SetInfo(std::string info) {
        _info = std::move(info);
        ++_revision;
    }
    std::uint64_t Revision() const { return _revision; }

private:
    std::vector<CheatList> _lists;
    std::vector<Engine::Sdk::ConsoleLine> _console;
    std::string _info;
    Modules _modules;
    std::uint64_t _revision = 0;
};

}  // namespace Core::Admin::Panel
