#pragma once

#include "Core/UI/Windows/Window.h"
#include "Core/UI/Windows/WindowModel.h"

namespace Game::UI {

// A sample window that testers open to try the window stack.
class MasterWindowModel final : public Core::UI::WindowModel {
public:
    static constexpr const char* Address = "Admin/Screens/MasterWindow";
    MasterWindowModel() : WindowModel(Address) {}
};

class MasterWindow final : public Core::UI::Window<MasterWindowModel> {
public:
    // Registers the window's template (again after a registry reset).
    static void RegisterTemplate();
    static void UnregisterTemplate();
    void Ok() { Hide().Forget(); }
};

}  // namespace Game::UI
