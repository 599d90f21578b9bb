#pragma once

#include <string>

#include "Core/UI/Windows/Window.h"
#include "Core/UI/Windows/WindowModel.h"

namespace Game::Battlepass {

// The rules of the season pass, at the address the pass's visual names as its Info.
class BattlepassInfoWindowModel final : public Core::UI::WindowModel {
public:
    explicit BattlepassInfoWindowModel(std::string address) : WindowModel(std::move(address)) {}
};

// All it shows is its template's.
class BattlepassInfoWindow final : public Core::UI::Window<BattlepassInfoWindowModel> {};

}  // namespace Game::Battlepass
