#pragma once

#include "Core/UI/WindowModel.h"

namespace Game::Settings {

// Opens the settings window.
class SettingsWindowModel final : public Core::UI::WindowModel {
public:
    static constexpr const char* Address = "Quillon/SettingsWindow";
    SettingsWindowModel() : WindowModel(Address) {}
};

}  // namespace Game::Settings
