#pragma once

#include <string>
#include <utility>

#include "Core/UI/Windows/WindowModel.h"

namespace Game::Settings {

// Opens a settings window: the level's by default, else the template at `address`.
class SettingsWindowModel final : public Core::UI::WindowModel {
public:
    static constexpr const char* Address = "Quillon/SettingsWindow";
    SettingsWindowModel() : WindowModel(Address) {}
    explicit SettingsWindowModel(std::string address) : WindowModel(std::move(address)) {}
};

}  // namespace Game::Settings
