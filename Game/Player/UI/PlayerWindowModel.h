#pragma once

#include "Core/UI/Windows/WindowModel.h"

namespace Game::Player::UI {

// The player window: nickname, avatar and frame of the stored identity.
class PlayerWindowModel final : public Core::UI::WindowModel {
public:
    static constexpr const char* Address = "Game/Player/PlayerWindow";
    PlayerWindowModel() : WindowModel(Address) {}
};

}  // namespace Game::Player::UI
