/*
 * Awaits an item's icon and puts it into an image that is held only weakly while the load runs, so
 * a slow load does not keep a closed view's image alive.
 */
#include "Game/Player/UI/PlayerItemIcon.h"

#include <exception>

#include <fmt/format.h>

#include "Core/Items/ItemExtensions.h"
#include "Engine/Log/Log.h"
#include "Engine/Tasks/OperationCanceledException.h"
#include "Engine/UI/Image.h"

namespace Game::Player::UI {

Engine::Tasks::Task<> LoadPlayerItemIcon(std::weak_ptr<Engine::UI::Image> image,
                                         Core::Interface::Items::ItemReference reference,
                                         Engine::Tasks::CancellationToken token) {
    std::shared_ptr<Engine::Render::Sprite> sprite;
    try {
        sprite = co_await Core::Items::ItemExtensions::LoadItemIcon(reference, token);
    } catch (const Engine::Tasks::OperationCanceledException&) {
        // Caught ahead of the general handler, so that a cancellation is passed on instead of
        // being logged as a missing icon.
        throw;
    } catch (const std::exception& error) {
        Engine::Log::Warning(
            fmt::format("[PlayerItemIcon] No icon for item {0}: {1}", reference.AssetGUID(), error.what()));
        co_return;
    }
    // The image may have been released or destroyed during the await, hence both checks.
    if (auto target = image.lock(); target && Engine::Scene::IsAlive(target)) target->SetSprite(sprite);
}

}  // namespace Game::Player::UI
