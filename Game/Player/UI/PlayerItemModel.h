#pragma once

#include <functional>

#include "Core/Interface/Items/ItemReference.h"

namespace Game::Player::UI {

// One owned avatar or frame of the player window's lists.
struct PlayerItemModel {
    Core::Interface::Items::ItemReference Reference;
    bool IsSelected = false;
    std::function<void(const Core::Interface::Items::ItemReference&)> OnSelected;
};

}  // namespace Game::Player::UI
