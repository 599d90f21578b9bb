#pragma once

#include <memory>

#include "Core/Interface/Items/ItemReference.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"

namespace Engine::UI {
class Image;
}

namespace Game::Player::UI {

// Loads the item's icon into the image while it lives. An item without a loadable picture
// logs a warning and leaves the image as it was, so that a missing picture never keeps the
// identity from being shown or edited; cancellation still ends the task cancelled.
Engine::Tasks::Task<> LoadPlayerItemIcon(std::weak_ptr<Engine::UI::Image> image,
                                         Core::Interface::Items::ItemReference reference,
                                         Engine::Tasks::CancellationToken token = {});

}  // namespace Game::Player::UI
