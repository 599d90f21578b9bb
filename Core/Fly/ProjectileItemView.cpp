/*
 * Loads the icon of a pack and puts it on the projectile's image, if that image is still there
 * afterwards.
 */
#include "Core/Fly/ProjectileItemView.h"

#include "Core/Items/ItemExtensions.h"
#include "Engine/Scene/Object.h"

namespace Core::Fly {

Engine::Tasks::Task<> ProjectileItemView::Initialize(Core::Interface::Items::ConstPackPtr pack,
                                                     Engine::Tasks::CancellationToken token) {
    // Keeps the component alive while the icon loads.
    auto self = SharedFromThis<ProjectileItemView>();
    auto sprite = co_await Core::Items::ItemExtensions::LoadItemIcon(pack, token);
    // Locked after the load, since the image may be destroyed meanwhile; the sprite is then
    // dropped.
    auto image = self->_image.lock();
    if (Engine::Scene::IsAlive(image)) image->SetSprite(sprite);
}

}  // namespace Core::Fly
